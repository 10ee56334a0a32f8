#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// How many alarm inputs and outputs a device has.
struct ORVANE_API DeviceIOCapability {
  explicit DeviceIOCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDeviceIOCapability(DeviceIOCapability& out, unsigned int& error, int userId);

  bool present = false;
  int ioInputPortNums = 0;
  int ioOutputPortNums = 0;
};

}  // namespace Orvane
