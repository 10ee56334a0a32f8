#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Whether detected sounds can be searched.
struct ORVANE_API AudioDetectionSearchCapability {
  explicit AudioDetectionSearchCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
};

/// Whether recorded audio can be searched.
struct ORVANE_API AudioRecordSearchCapability {
  explicit AudioRecordSearchCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
};

}  // namespace Orvane
