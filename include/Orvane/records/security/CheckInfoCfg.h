#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A verification code for a device to check.
struct ORVANE_API CheckInfoCfg {
  explicit CheckInfoCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string randomString;
  std::string verificationCode;
};

}  // namespace Orvane
