#pragma once

// Requests that control an alarm host. `Parse` reads only the status of the reply, and a builder
// that takes a record writes the body for that record, not for its own.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request to bypass zones, or to end their bypass.
struct ORVANE_API AlarmHostBypassCfg {
  explicit AlarmHostBypassCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string zone;
  JsonStatus jsonStatus;
};

/// A request to switch outputs (relays).
struct ORVANE_API AlarmHostOutputCfg {
  explicit AlarmHostOutputCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// The empty text when there is no output to switch.
  std::string Make() const;

  std::string switchState;
  std::vector<int> outputIds;
  JsonStatus jsonStatus;
};

/// A request to switch a siren.
struct ORVANE_API AlarmSirenCfg {
  explicit AlarmSirenCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string switchState;
  int id = 0;  ///< Not part of the body.
  JsonStatus jsonStatus;
};

/// The shape of a request to switch a part of the device that `devIndex` names.
struct ORVANE_API OperateSwitchInfo {
  int id = -1;  ///< Not part of the body.
  bool open = false;
  std::string devIndex;
};

/// A request to switch an output of a given device.
struct ORVANE_API OperateOutputsCtrlInfo : OperateSwitchInfo {
  std::string CreatJsonParser(const OperateOutputsCtrlInfo& info) const;
};

/// A request to switch a siren of a given device.
struct ORVANE_API OperateSirenInfo : OperateSwitchInfo {
  std::string CreatJsonParser(const OperateSirenInfo& info) const;
};

/// One sub-system of an `OperateSubSystemsInfo`.
struct ORVANE_API SubSystemInfo {
  int id = -1;
  std::string armType;  ///< Sent only for arming.
  std::string devIndex;
};

/// A request to arm or disarm sub-systems of given devices, or to clear their alarms.
struct ORVANE_API OperateSubSystemsInfo {
  std::string CreatArmJsonParser(const OperateSubSystemsInfo& info) const;
  std::string CreatDisarmAndClearAlarmJsonParser(const OperateSubSystemsInfo& info) const;

  std::vector<SubSystemInfo> subSystems;
};

}  // namespace Orvane
