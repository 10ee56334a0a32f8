#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether people can be counted by gender and age. A device has both or neither.
struct ORVANE_API FaceFlowSupportCap {
  explicit FaceFlowSupportCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool isSupportGender = false;
  bool isSupportAgeGroup = false;
};

}  // namespace Orvane
