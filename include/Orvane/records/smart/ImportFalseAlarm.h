#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A corner of a region, in picture coordinates.
struct ORVANE_API AlarmTargetRegionPoint {
  bool operator==(const AlarmTargetRegionPoint&) const = default;

  float x = 0;
  float y = 0;
};

/// A picture to import into a library of false-alarm material.
struct ORVANE_API ImportFalseAlarmParam {
  explicit ImportFalseAlarmParam(const std::string& /*ignored*/ = "") {}
  static std::string CreateJsonParser(const ImportFalseAlarmParam& request);

  std::string materialLibID;
  std::string filePathType = "localPath";
  std::string filePath;
  std::string videoChannelMode = "all";
  std::vector<int> videoChannelList;
  /// Four corners for each region; the last region also gets those left over.
  std::vector<AlarmTargetRegionPoint> regionPoints;
};

/// The channels on which false-alarm material can be used.
struct ORVANE_API ImportFalseAlarmCap {
  explicit ImportFalseAlarmCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::vector<int> falseAlarmChannelList;
};

}  // namespace Orvane
