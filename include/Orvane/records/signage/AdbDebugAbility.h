#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// Whether a terminal's debugging access can be switched, and the limits of its key.
struct ORVANE_API AdbDebugAbility {
  explicit AdbDebugAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetAdbDebugAbility(AdbDebugAbility& out, unsigned int& error, int userId);

  bool present = false;
  OptElement<std::string> enable;
  MinMaxElement secretKey;
};

}  // namespace Orvane
