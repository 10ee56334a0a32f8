#pragma once

#include <string>

#include "Orvane/core/Forward.h"
#include "Orvane/core/Status.h"

namespace Orvane {

/// The reports on how many people queue.
struct ORVANE_API PersonQueueCountingCap {
  PersonQueueCountingCap() = default;
  explicit PersonQueueCountingCap(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  std::string reportType;  ///< All options in one text, as the device lists them.
  bool isSupportAverageTime = false;
};

/// The reports on how long people queue.
struct ORVANE_API PersonQueueTimeCap {
  PersonQueueTimeCap() = default;
  explicit PersonQueueTimeCap(const Json::Value& value) { Parse(value); }
  void Parse(const Json::Value& value);

  bool present = false;
  std::string reportType;  ///< All options in one text, as the device lists them.
};

/// What a channel can tell about queues of people.
struct ORVANE_API WaitInLineDataSearchCap {
  explicit WaitInLineDataSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  JsonStatus status;
  PersonQueueCountingCap personQueueCountingCap;
  PersonQueueTimeCap personQueueTimeCap;
};

}  // namespace Orvane
