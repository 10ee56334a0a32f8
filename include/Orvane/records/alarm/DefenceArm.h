#pragma once

// Requests on a set of an alarm host's sub-systems. `Parse` reads only the status of the reply.

#include <map>
#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request to arm sub-systems.
struct ORVANE_API DefenceArm {
  explicit DefenceArm(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::map<int, std::string> armTypes;  ///< By sub-system.
  JsonStatus jsonStatus;
};

/// A request to disarm sub-systems.
struct ORVANE_API DefenceDisArm {
  explicit DefenceDisArm(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<int> subSysIds;
  JsonStatus jsonStatus;
};

/// One sub-system of a `ConfirmSystemFault`.
struct ORVANE_API StruConfirm {
  int id = 0;
  bool preventFaultArm = false;  ///< Refuses to arm while faults stand.
};

/// A request to confirm the system faults of sub-systems.
struct ORVANE_API ConfirmSystemFault {
  explicit ConfirmSystemFault(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<StruConfirm> subSystems;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
