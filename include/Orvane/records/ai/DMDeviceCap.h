#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether an analysis server runs the models of the AI open platform.
struct ORVANE_API DMDeviceCap {
  explicit DMDeviceCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;             ///< Never set.
  int isSupportAIOpenPlatform = 0;  ///< 1 or 0.
};

/// How many pictures an analysis server takes in one task.
struct ORVANE_API DMPicAnalysisCap {
  explicit DMPicAnalysisCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  int maxPictureNum = 0;
};

}  // namespace Orvane
