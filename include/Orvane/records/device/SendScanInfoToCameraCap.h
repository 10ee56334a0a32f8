#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A camera's answer to whether it takes the data of a scanner.
struct ORVANE_API SendScanInfoToCameraCap {
  explicit SendScanInfoToCameraCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  JsonStatus status;
};

}  // namespace Orvane
