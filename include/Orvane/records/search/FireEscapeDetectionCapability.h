#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of a search for blocked fire escapes.
struct ORVANE_API FireEscapeDetectionCapability {
  explicit FireEscapeDetectionCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  int maxResultNumberMin = 0;
  int maxResultNumberMax = 0;
  int maxResultNumberDef = 0;
  std::vector<int> channelIDSize;
  JsonStatus status;
};

/// The limits of a search for events in lifts.
struct ORVANE_API TakingElevatorDetectionCapability {
  explicit TakingElevatorDetectionCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  int maxResultNumberMin = 0;
  int maxResultNumberMax = 0;
  std::vector<int> channelIDSize;
  JsonStatus status;
};

}  // namespace Orvane
