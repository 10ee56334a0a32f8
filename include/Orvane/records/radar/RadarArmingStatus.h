#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a radar is armed.
struct ORVANE_API RadarArmingStatus {
  explicit RadarArmingStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  std::string arming;  ///< Of the last subsystem that reports one.
  JsonStatus status;
};

}  // namespace Orvane
