#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A hard disk that an alarm is about. A number that was not reported is -1.
struct ORVANE_API HddInfo {
  explicit HddInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int id = -1;
  int diskNumber = -1;
};

/// When and why a device restarted unexpectedly.
struct ORVANE_API AbnormalRebootInfo {
  explicit AbnormalRebootInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string rebootTime;
  std::string exceptionType;
};

/// A pushed alarm about a fault of the device itself. A number that was not reported is -1.
struct ORVANE_API DeviceAbnormalAlarmInfo {
  explicit DeviceAbnormalAlarmInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string ipAddress;
  std::string ipv6Address;
  std::string protocol;
  std::string macAddress;
  std::string dynChannelID;
  std::string dateTime;
  std::string eventType;
  std::string eventState;
  std::string eventDescription;
  std::string channelName;
  std::string deviceID;
  int portNo = -1;
  int channelID = -1;
  int activePostCount = -1;
  int diskNo = -1;
  std::vector<HddInfo> hddList;
  AbnormalRebootInfo abnormalReboot;
};

}  // namespace Orvane
