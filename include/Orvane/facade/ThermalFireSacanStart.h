#pragma once

#include "Orvane/core/Export.h"

namespace Orvane {

/// The fire scan of a thermal camera.
class ORVANE_API ThermalFireSacanStart {
 public:
  /// Starts a scan. `channel` is the device's own number.
  static bool FireSacanStart(unsigned int& error, int userId, int channel);
};

}  // namespace Orvane
