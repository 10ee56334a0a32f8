#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A device's identity card.
struct ORVANE_API CDeviceInfo {
  explicit CDeviceInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDeviceInfo(CDeviceInfo& out, unsigned int& error, int userId);

  std::string model;
  std::string serialNumber;
  std::string macAddress;
  std::string firmwareVersion;
  std::string firmwareReleasedDate;
  std::string deviceType;
};

}  // namespace Orvane
