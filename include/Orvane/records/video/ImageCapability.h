#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a channel can meter exposure and focus on a region that the user draws.
struct ORVANE_API ImageCapability {
  explicit ImageCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetImageCapability(ImageCapability& out, unsigned int& error, int userId,
                                 int channel);

  bool present = false;
  bool isSupportRegionalExposure = false;
  bool isSupportRegionalFocus = false;
};

}  // namespace Orvane
