#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A request to add a detected clip to an audio library.
struct ORVANE_API AudioImportAudioLibData {
  std::string Make() const;

  std::string audioUrl;
  std::string audioLibID;
  int audioID = -1;
  std::string sampleName;
  std::string audioType;
};

/// The sample that an imported clip has become.
struct ORVANE_API AudioImportAudioLibResult {
  explicit AudioImportAudioLibResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string audioSampleID;
};

/// One audio library.
struct ORVANE_API AudioLibBaseCfg {
  std::string audioLibID;
  std::string audioLibName;
};

/// The audio libraries of a device.
struct ORVANE_API AudioLibBaseConfig {
  explicit AudioLibBaseConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<AudioLibBaseCfg> audioLibBaseCfgList;
};

}  // namespace Orvane
