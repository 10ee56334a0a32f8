#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The reply to a check for updates: where to find the product and its picture.
struct ORVANE_API VymUpdateCheck {
  explicit VymUpdateCheck(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string picUrl;
  std::string productAddress;
};

}  // namespace Orvane
