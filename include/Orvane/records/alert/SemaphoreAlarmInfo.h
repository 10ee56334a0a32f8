#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A device's report that an alarm input has fired. A number that it leaves out is -1.
struct ORVANE_API SemaphoreAlarmInfo {
  explicit SemaphoreAlarmInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string ipAddress;
  std::string ipv6Address;
  std::string protocol;
  std::string macAddress;
  std::string dateTime;
  std::string eventType;
  std::string eventState;
  std::string eventDescription;
  std::string channelName;
  int portNo = -1;
  int channelID = -1;
  int activePostCount = -1;
  int inputIOPortID = -1;
};

}  // namespace Orvane
