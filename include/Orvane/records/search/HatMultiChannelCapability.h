#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of a search for hard-hat events over several channels and face libraries.
struct ORVANE_API HatMultiChannelCapability {
  explicit HatMultiChannelCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  int maxResultNumberMin = 0;
  int maxResultNumberMax = 0;
  int nameMin = 0;
  int nameMax = 0;
  std::vector<std::string> FDID;
  std::vector<int> channelIDSize;
  std::vector<std::string> faceContrastResult;
  std::vector<std::string> statusOptions;
  std::vector<std::string> certificateType;
  int certificateNumberMin = 0;
  int certificateNumberMax = 0;
  JsonStatus status;
};

}  // namespace Orvane
