#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether the user lets a device use its microphone, and whether audio is on.
struct ORVANE_API AudioComplianceGetInfo {
  explicit AudioComplianceGetInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool authorized = true;
  bool audioEnabled = false;
};

/// A request to switch audio on or off, and the device's verdict.
struct ORVANE_API AudioComplianceSetInfo {
  explicit AudioComplianceSetInfo(const std::string& text = "") { Parse(text); }
  /// Reads only the status.
  void Parse(const std::string& text);
  std::string Make() const;

  JsonStatus status;
  AudioComplianceGetInfo info;  ///< Only `audioEnabled` is sent.
};

}  // namespace Orvane
