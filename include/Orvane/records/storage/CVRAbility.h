#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The maintenance that a device's CVR service offers.
struct ORVANE_API CVRAbility {
  explicit CVRAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetCVRAbility(CVRAbility& out, unsigned int& error, int userId);

  bool present = false;
  bool oneKeyConfigCVR = false;
  bool restartCVRService = false;
  bool oneKeyConfigSAN = false;
};

}  // namespace Orvane
