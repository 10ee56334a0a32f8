#pragma once

#include "Orvane/core/Export.h"

namespace Orvane {

/// A corner of a rule's region, in the device's picture coordinates.
struct ORVANE_API AlarmRegionPoint {
  bool operator==(const AlarmRegionPoint&) const = default;

  float x = 0;
  float y = 0;
};

}  // namespace Orvane
