#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The PTZ cameras that belong to a device's panorama channels.
struct ORVANE_API CEagleIsPTZChannel {
  explicit CEagleIsPTZChannel(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<int> insertChanNo;  ///< One channel number for each panorama that has such a camera.
};

}  // namespace Orvane
