#pragma once

#include <string>

#include "Orvane/core/Elements.h"
#include "Orvane/records/alarm/AlarmHostKORVACapability.h"

namespace Orvane {

/// The shape of an operation that an alarm host either offers or not.
struct ORVANE_API AlarmHostSwitchAbility {
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

/// Configuring a zone.
struct ORVANE_API ZoneConfigAbility {
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
  OptElement<std::string> zoneType;
};

/// Arming and disarming a single zone.
struct ORVANE_API ZoneArmDisarmAbility : AlarmHostSwitchAbility {};

/// Bypassing a zone.
struct ORVANE_API ZoneBypassAbility {
  void Parse(xmlNode* first);

  bool present = false;
  bool disable = false;
};

/// What an alarm host can do with its zones.
struct ORVANE_API ZoneAbility {
  void Parse(xmlNode* first);

  bool present = false;
  ZoneConfigAbility zoneConfig;
  ZoneArmDisarmAbility zoneArmDisarm;
  ZoneBypassAbility zoneBypass;
  OptElement<std::string> emergencyCallZone;
  OptElement<std::string> consultZone;
};

/// Disarming a sub-system.
struct ORVANE_API SubSystemDisarmAbility : AlarmHostSwitchAbility {};

/// Clearing the alarm of a sub-system.
struct ORVANE_API SubSystemClearAlarmAbility : AlarmHostSwitchAbility {};

/// Bypassing the zones of a sub-system as a group.
struct ORVANE_API SubSystemGroupBypassAbility : AlarmHostSwitchAbility {};

/// What an alarm host can do with its sub-systems.
struct ORVANE_API SubSystemAbility {
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> subSystemNo;
  int subSystemNum = 0;  ///< How many numbers are listed, not counting "0xffffffff".
  OptElement<std::string> subSystemArmType;
  SubSystemDisarmAbility subSystemDisarm;
  SubSystemClearAlarmAbility subSystemClearAlarm;
  SubSystemGroupBypassAbility subSystemGroupBypass;
};

/// What an alarm host (security control panel) supports, in its XML form or in its JSON form.
struct ORVANE_API AlarmHostAbility {
  explicit AlarmHostAbility(const std::string& text = "") { Parse(text); }
  /// Reads the XML form.
  void Parse(const std::string& text);

  /// The JSON form starts from a fresh record and takes three requests: it is true when any was
  /// answered, and `error` is that of the last. The XML form resets neither `out` nor `error`.
  static bool GetAlarmHostAbility(AlarmHostAbility& out, unsigned int& error, int userId,
                                  bool asJson);

  bool present = false;  ///< Of the XML form.
  ZoneAbility zone;
  OptElement<std::string> assistantControl;
  SubSystemAbility subSystem;
  bool isJson = false;  ///< The form that the latest fetch asked for.
  AlarmHostKORVACapability capability;
  AlarmHostOperateKORVACapability operateCapability;
  AlarmHostStatusKORVACapability statusCapability;
  std::string replyText;  ///< The XML reply as a fetch received it.
};

}  // namespace Orvane
