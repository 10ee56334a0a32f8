#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a thermal camera runs thermometry and health tracking together.
struct ORVANE_API HealthDetectionCap {
  explicit HealthDetectionCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool thermometryAndHealthTracking = false;
};

}  // namespace Orvane
