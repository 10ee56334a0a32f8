#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// What a device accepts in its device information.
struct ORVANE_API DeviceInfoCap {
  explicit DeviceInfoCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDeviceInfoCapability(DeviceInfoCap& out, unsigned int& error, int userId);

  bool present = false;
  MinMaxElement model;         ///< The allowed length.
  MinMaxElement serialNumber;  ///< The allowed length.
  std::string modelText;
  std::string shortSerialNumber;
};

}  // namespace Orvane
