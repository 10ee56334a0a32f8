#pragma once

// A measurement that a device did not report keeps its negative default.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A level of water, and the distance to its surface.
struct ORVANE_API waterLevelDetectionData {
  float waterLevel = -1;
  float liquidLevelDistance = -1;
};

/// The level of the water at one point in time, from an alarm or from a routine upload.
struct ORVANE_API waterLevelDetectionInfo {
  std::string subEventType;
  std::string time;
  waterLevelDetectionData WaterLevelAlarm;
  waterLevelDetectionData WaterLevelDataUpload;
};

/// One page of measurements of the water level.
struct ORVANE_API waterLevelDetectionResult {
  explicit waterLevelDetectionResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string spareText;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<waterLevelDetectionInfo> SearchItems;
};

}  // namespace Orvane
