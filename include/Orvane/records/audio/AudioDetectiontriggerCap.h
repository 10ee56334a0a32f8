#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether a detected sound can be reported to the surveillance centre.
struct ORVANE_API AudioDetectiontriggerCap {
  explicit AudioDetectiontriggerCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportCenter = false;
  JsonStatus status;
};

}  // namespace Orvane
