#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Text.h"

namespace Orvane {

/// Channels as a request document lists them: "1,2,33".
inline std::string JoinChannelNumbers(const std::vector<int>& channels) {
  std::string text;
  for (const int channel : channels) {
    if (!text.empty()) text += ',';
    text += ToString(channel);
  }
  return text;
}

}  // namespace Orvane
