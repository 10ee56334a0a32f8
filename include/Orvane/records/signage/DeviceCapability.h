#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The system features of a signage device.
struct ORVANE_API SystemCap {
  explicit SystemCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  bool isSupportMetadata = false;
};

/// Whether a signage device supports metadata and a discovery mode.
struct ORVANE_API DeviceCapability {
  explicit DeviceCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetDeviceCapAbility(DeviceCapability& out, unsigned int& error, int userId);

  bool present = false;
  SystemCap sysCap;
  bool isSupportDiscoveryMode = false;
};

}  // namespace Orvane
