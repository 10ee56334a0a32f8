#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether an existing event subscription can be changed.
struct ORVANE_API SubscribeCapability {
  explicit SubscribeCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetSubscribeCap(SubscribeCapability& out, unsigned int& error, int userId,
                              int /*channel*/);

  bool present = false;
  bool isSupportModifySubscribeEvent = false;
};

}  // namespace Orvane
