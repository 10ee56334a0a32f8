#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A verdict on one alarm, for a device's filter of false alarms.
struct ORVANE_API MisinfoConfirm {
  explicit MisinfoConfirm(const std::string& text = "") { Parse(text); }
  /// A key that is missing or holds no text ends the reading.
  void Parse(const std::string& text);
  std::string Make() const;

  std::string pictureURL;
  std::string eventType;
  std::string state;
  JsonStatus status;
};

}  // namespace Orvane
