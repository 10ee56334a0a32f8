#pragma once

// What stands against arming an alarm host's sub-systems. One record serves a whole exchange:
// `Make` writes the request for `subSysIds`, and `Parse` replaces the other lists and the maps.

#include <map>
#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The shape of a fault that concerns a list of numbered parts.
struct ORVANE_API AlarmHostFault {
  int id = 0;
  std::string info;
  std::vector<int> listIds;
};

/// One fault of a sub-system that is being armed.
struct ORVANE_API StruArmFault : AlarmHostFault {};

/// The arm state of one sub-system.
struct ORVANE_API StruArmStatus {
  std::string status;
  int exitDelayTime = -1;  ///< -1 when not reported.
  std::string name;
  std::vector<StruArmFault> faults;
};

/// One system fault and the zones that it concerns.
struct ORVANE_API StruSystmArmFault {
  int id = 0;
  std::string type;
  std::vector<int> zoneIds;
};

/// The arm state of sub-systems.
struct ORVANE_API GetSystemArmStatus {
  explicit GetSystemArmStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<int> subSysIds;
  std::map<int, StruArmStatus> armStatus;    ///< By sub-system.
  std::vector<StruSystmArmFault> sysFaults;  ///< Of all sub-systems together.
  JsonStatus jsonStatus;
};

/// One fault of the alarm host as a whole.
struct ORVANE_API StruFaultInfo : AlarmHostFault {};

/// One fault of a sub-system and the zones that it concerns.
struct ORVANE_API StruSubSys {
  int id = 0;
  std::string spareText;  ///< Not filled by `Parse`.
  std::string type;
  bool armWithFault = false;  ///< That of its sub-system.
  std::vector<int> zoneIds;
};

/// The faults of an alarm host and of its sub-systems. Only entries numbered from 1 up are kept.
struct ORVANE_API GetSystemFault {
  explicit GetSystemFault(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string status;
  std::vector<StruFaultInfo> sysFaults;
  std::map<int, std::vector<StruSubSys>> subSysFaults;  ///< By sub-system.
  /// Whether each sub-system may be armed despite its faults; true unless the device says no.
  std::map<int, bool> armWithFault;
  std::vector<int> subSysIds;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
