#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// What the alarms that a device pushes about smoke have in common.
struct ORVANE_API SmokeAlarmMessage {
  /// True for any well-formed alert, whichever fields it holds.
  bool Parse(const std::string& text);

  bool present = false;  ///< Never set; go by the result of `Parse`.
  int channelID = -1;
  std::string cameraIndexCode;
  long long dateTime = 0;  ///< Seconds since 1970.
  std::string visibleLightURL;
  std::string taskID;
  std::string taskName;
  std::string ruleID;
  std::string ruleCustomName;
};

/// The alarm that a device pushes when it detects smoke.
struct ORVANE_API SmokeDetectionAlarmInfo : SmokeAlarmMessage {
  explicit SmokeDetectionAlarmInfo(const std::string& text = "") { Parse(text); }
};

/// The alarm that a device pushes when it detects smoke or fire. Its time is -1 until one is read.
struct ORVANE_API SmokeFireDetectionAlarmInfo : SmokeAlarmMessage {
  explicit SmokeFireDetectionAlarmInfo(const std::string& text = "") {
    dateTime = -1;
    Parse(text);
  }
};

}  // namespace Orvane
