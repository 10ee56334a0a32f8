#pragma once

// The three JSON documents in which an alarm host (security control panel) describes itself. A
// record is present only when it was read to its end.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// How many parts of each kind an alarm host has, and which groups of functions it offers.
struct ORVANE_API AlarmHostKORVACapability {
  explicit AlarmHostKORVACapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int partitionNum = 0;
  int localZoneNum = 0;
  int extendZoneNum = 0;
  int wirelessZoneNum = 0;
  int localRelayNum = 0;
  int extendRelayNum = 0;
  int wirelessRelayNum = 0;
  int repeater = 0;
  int sirenNum = 0;
  int userNum = 0;
  int arcNum = 0;  ///< Alarm receiving centres.
  int phoneNum = 0;
  int outputModNum = 0;
  bool isSptLogSearch = false;
  bool isSptConfiguration = false;
  bool isSptControl = false;
  bool isSptStatus = false;
  bool isSptPaceTest = false;
  bool isSptStandardCfg = false;
  bool isSptBatchArm = false;
  JsonStatus jsonStatus;
  std::string replyText;  ///< The reply as a fetch received it.
};

/// The operations that an alarm host accepts on a sub-system.
struct ORVANE_API SubSysOperateCapability {
  SubSysOperateCapability() = default;
  explicit SubSysOperateCapability(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  bool isSptArm = false;
  std::vector<std::string> armType;
  bool isSptDisarm = false;
  bool isSptClearAlarm = false;
  bool isSptStatus = false;
};

/// The operations that an alarm host accepts on a zone.
struct ORVANE_API ZoneOperateCapability {
  ZoneOperateCapability() = default;
  explicit ZoneOperateCapability(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  bool isSptBypass = false;
  bool isSptBypassBatch = false;
  bool isSptBypassRecover = false;
  bool isSptBypassRecoverBatch = false;
};

/// The control operations that an alarm host accepts.
struct ORVANE_API AlarmHostOperateKORVACapability {
  explicit AlarmHostOperateKORVACapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  SubSysOperateCapability subSysCap;
  ZoneOperateCapability zoneCap;
  bool isSptOutputsCtrl = false;
  bool isSptOutputsCtrlBatch = false;
  bool isSptRadarFieldPreviewCtrl = false;
  JsonStatus jsonStatus;
  std::string replyText;  ///< The reply as a fetch received it.
};

/// The status documents that an alarm host can report.
struct ORVANE_API AlarmHostStatusKORVACapability {
  explicit AlarmHostStatusKORVACapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSptZones = false;
  bool isSptSubSystems = false;
  bool isSptExDev = false;
  bool isSptBatteries = false;
  bool isSptCommunication = false;
  bool isSptAllHost = false;
  JsonStatus jsonStatus;
  std::string replyText;  ///< The reply as a fetch received it.
};

}  // namespace Orvane
