#pragma once

// How an alarm host's reports, sub-systems, outputs and zones are configured.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The settings of one CID event report.
struct ORVANE_API AlarmHostCIDAlarmCfg {
  explicit AlarmHostCIDAlarmCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string cidcode;
  std::string name;
  std::string trigger;
  std::string upload;
  std::string account;
  int type = 0;
  std::string user;
  int keypad = 0;
  int system = 0;
  int zone = 0;
  int repeater = 0;
  int siren = 0;
  int outputs = 0;
  JsonStatus jsonStatus;  ///< Not filled by `Parse`.
};

/// The settings of one sub-system.
struct ORVANE_API SubSystemStatus {
  int id = 0;
  bool enabled = false;
  std::vector<int> linkageZones;
  bool oneKeyArmEnabled = false;
  std::string name;
};

/// The sub-systems of an alarm host.
struct ORVANE_API AlarmHostSubSystemConfig {
  explicit AlarmHostSubSystemConfig(const std::string& text = "") { Parse(text); }
  /// Starts from an empty list.
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  std::vector<SubSystemStatus> subSystems;
};

/// The settings of one output (trigger).
struct ORVANE_API struTrrigger {
  int id = 0;
  std::string name;
  bool related = false;
  int outputModuleNo = 0;
  int channelNo = 0;
  std::string linkage;
  int alarmEvent = 0;  ///< 1 or 0.
  std::vector<std::string> LinkageList;
  std::vector<std::string> scenarioType;
};

/// The outputs of an alarm host.
struct ORVANE_API TriggerListConfig {
  explicit TriggerListConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  std::vector<struTrrigger> triggers;
};

/// The settings of one zone.
struct ORVANE_API ZoneConfig {
  int id = 0;
  std::string zoneName;
  int subSystemNo = -1;  ///< 0 for a zone that was read without one.
  std::string detectorType;
  bool enable = false;
};

/// The zones of an alarm host.
struct ORVANE_API AlarmHostZoneConfig {
  explicit AlarmHostZoneConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  std::vector<ZoneConfig> zones;
  JsonStatus jsonStatus;  ///< Not filled by `Parse`.
};

/// One entry of a `ChannelStatusConfig`, whose members are the client's to use.
struct ORVANE_API ChannelStatus {
  bool spareFlag = false;
  std::string spareText;
};

/// A list of channels that the client keeps; no document fills it.
struct ORVANE_API ChannelStatusConfig {
  explicit ChannelStatusConfig(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}

  bool present = false;
  std::vector<ChannelStatus> channels;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
