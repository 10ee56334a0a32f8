#pragma once

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Where a recognised target stands in a picture, in the device's own scale.
struct ORVANE_API RecognitionRect {
  explicit RecognitionRect(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

}  // namespace Orvane
