#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a channel's sensors can be brought to the same field of view with one command.
struct ORVANE_API PTZSynchronizeFOV {
  explicit PTZSynchronizeFOV(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool isSupportOnepushSynchronizeFOV = false;  ///< True when listed, whatever the text.
};

}  // namespace Orvane
