#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a device is de-icing its pan-tilt unit.
struct ORVANE_API ManualPTDeicingCfg {
  explicit ManualPTDeicingCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  bool enabled = false;
  JsonStatus status;
};

}  // namespace Orvane
