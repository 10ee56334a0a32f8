#pragma once

#include <map>
#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request for the behaviour events of a span of time, by point in time.
struct ORVANE_API BADescriptionByTime {
  std::string Make() const;

  std::string startTime;
  std::string endTime;
};

/// A request for the behaviour events of a span of time, by event type.
struct ORVANE_API BADescriptionByEventType {
  std::string Make() const;

  std::string startTime;
  std::string endTime;
};

/// A request for the behaviour events of a span of time, by analysis task.
struct ORVANE_API BADescriptionByTask {
  std::string Make() const;

  std::string startTime;
  std::string endTime;
};

/// The behaviour events of one point in time.
struct ORVANE_API BAResultEventType {
  std::string dataTime;  ///< Devices spell it so.
  int totalCount = 0;
  std::map<std::string, int> eventCount;  ///< By event type; of a repeated one, the first count.
};

/// Behaviour events by point in time.
struct ORVANE_API BAResultByTime {
  explicit BAResultByTime(const std::string& text = "") { Parse(text); }
  /// Empties the list first.
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<BAResultEventType> ByTimeResult;
};

/// Behaviour events by event type.
struct ORVANE_API BAResultByEventType {
  explicit BAResultByEventType(const std::string& text = "") { Parse(text); }
  /// Empties the map first.
  void Parse(const std::string& text);

  JsonStatus status;
  int totalCount = 0;
  std::map<std::string, int> eventCount;  ///< By event type; of a repeated one, the last count.
};

/// The behaviour events of one analysis task.
struct ORVANE_API BAResultTask {
  std::string taskID;
  std::string taskName;
  int totalCount = 0;
  std::map<std::string, int> eventCount;  ///< By event type; of a repeated one, the first count.
};

/// Behaviour events by analysis task.
struct ORVANE_API BAResultByTask {
  explicit BAResultByTask(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<BAResultTask> ByTaskResult;
};

/// The types of behaviour event that a device can count.
struct ORVANE_API BASupportEvents {
  explicit BASupportEvents(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  /// Has "attendedBaggages" for a device's "attendedBaggage".
  std::vector<std::string> eventTypes;
};

}  // namespace Orvane
