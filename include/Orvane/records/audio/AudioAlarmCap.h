#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a device can sound an alarm.
struct ORVANE_API AudioAlarmCap {
  explicit AudioAlarmCap(const std::string& /*ignored*/ = "") {}

  static bool GetAudioCapabilities(AudioAlarmCap& out, unsigned int& error, int userId);

  bool present = false;  ///< The device answered, no matter what.
};

}  // namespace Orvane
