#pragma once

#include <string>
#include <vector>

#include "Orvane/core/JsonElements.h"

namespace Orvane {

/// The events that can be confirmed as false alarms, and the verdicts on them.
struct ORVANE_API MisinfoConfirmCap {
  explicit MisinfoConfirmCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  MisinfoMinMaxElement minMax;  ///< Never read.
  std::vector<std::string> eventType;
  std::vector<std::string> state;
};

}  // namespace Orvane
