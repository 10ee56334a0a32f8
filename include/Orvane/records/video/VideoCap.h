#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a device can count people in its video.
struct ORVANE_API VideoCap {
  explicit VideoCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  bool isSupportCounting = false;
  bool isSupportMultiChannelCounting = false;
};

}  // namespace Orvane
