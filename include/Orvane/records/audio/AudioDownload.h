#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A request for the audio that was recorded in a span of time.
struct ORVANE_API CAudioDownloadByTimeParamCfg {
  std::string Make() const;

  std::string startTime;
  std::string endTime;
};

/// The file that holds the audio asked for.
struct ORVANE_API CAudioDownloadByTimeCfg {
  explicit CAudioDownloadByTimeCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string filePath;
};

}  // namespace Orvane
