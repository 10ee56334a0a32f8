#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a fibre converter reports the state of its slots.
struct ORVANE_API FiberConvertCap {
  explicit FiberConvertCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool isSupportCrateSlotStatus = false;
};

}  // namespace Orvane
