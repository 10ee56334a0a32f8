#pragma once

// Reading a list of handling types may ask a device whether it can upload by FTP. A fetch asks its
// own device; any other `Parse` asks the device of the latest fetch, if there was one.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/OptionTypes.h"

namespace Orvane {

/// The passive-infrared alarm of a channel.
struct ORVANE_API PIRAlarm {
  explicit PIRAlarm(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  bool hasAlarmTime = false;
  unsigned int alarmTime = 0;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The wireless alarms of a channel.
struct ORVANE_API WirelessAlarm {
  explicit WirelessAlarm(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  MinMaxElement wirelessAlarmID;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The call-for-help alarm of a channel.
struct ORVANE_API CallHelpAlarm {
  explicit CallHelpAlarm(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  std::vector<AlarmHandleType::HandleType> alarmHandleType;
};

/// The alarm sources of one channel.
struct ORVANE_API channelEntry {
  explicit channelEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int channelID = 0;
  PIRAlarm pirAlarm;
  WirelessAlarm wirelessAlarm;
  CallHelpAlarm callHelpAlarm;
};

/// The alarms that a channel can raise, and what the device can do about each.
struct ORVANE_API AlarmAbility {
  explicit AlarmAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fails with `kErrorNotSupported` for a channel without any alarm source.
  static bool GetAlarmAbility(AlarmAbility& out, unsigned int& error, int userId,
                              unsigned int channel);

  bool present = false;
  Orvane::channelEntry channelEntry;
};

}  // namespace Orvane
