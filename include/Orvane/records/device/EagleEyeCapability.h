#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The kind of eagle-eye device that a device is.
struct ORVANE_API EagleEyeCapability {
  explicit EagleEyeCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetEagleEyeCapability(EagleEyeCapability& out, unsigned int& error, int userId);

  bool present = false;
  std::string devType;
};

}  // namespace Orvane
