#pragma once

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Something that a board of a video wall can or cannot do.
struct ORVANE_API SubSystemFeature {
  explicit SubSystemFeature(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

}  // namespace Orvane
