#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The gases that a device can detect.
struct ORVANE_API MethaneDetectionCap {
  explicit MethaneDetectionCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
  bool isSupportVOCsGas = false;  ///< Volatile organic compounds.
  bool isSupportOtherGas = false;
};

}  // namespace Orvane
