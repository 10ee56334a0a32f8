#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The limits of a search for events that runs in the background.
struct ORVANE_API EventSearchAsyncCapability {
  explicit EventSearchAsyncCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  int maxResults = 0;
  std::vector<std::string> eventType;
  std::vector<std::string> subEventType;  ///< The kinds of city-management event.
  std::vector<std::string> leavePositionMode;
  JsonStatus status;
};

/// The limits of a search for city-management events.
struct ORVANE_API CityManagementCapability {
  explicit CityManagementCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<std::string> subEventType;
  int maxResults = 0;
  int channelIDSize = 0;
  int maxResultNumber = 0;
  JsonStatus status;
};

}  // namespace Orvane
