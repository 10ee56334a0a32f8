#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a thermal camera measures the temperature of a point that the user clicks.
struct ORVANE_API ManualClickThermCap {
  explicit ManualClickThermCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Fails with `kErrorNotSupported` when the reply does not say. The channel is not used.
  static bool GetManualClickThermCapability(ManualClickThermCap& out, unsigned int& error,
                                            int userId, int channel);

  bool present = false;
  bool isSupportClickToThermometry = false;
};

}  // namespace Orvane
