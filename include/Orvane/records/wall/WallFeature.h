#pragma once

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Something that a video wall, or the platform behind it, can or cannot do.
struct ORVANE_API WallFeature {
  explicit WallFeature(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

}  // namespace Orvane
