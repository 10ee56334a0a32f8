#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A range of waiting times or of queue lengths.
struct ORVANE_API PersonQueueDescriptionSet {
  /// In place of a bound: the range is open at that end.
  static constexpr unsigned int kUnbounded = 0xFFFFFFFF;

  PersonQueueDescriptionSet() = default;
  PersonQueueDescriptionSet(unsigned int min, unsigned int max) : minValue(min), maxValue(max) {}

  unsigned int minValue = 0;
  unsigned int maxValue = 0;
};

/// A request for how many people queued, by range of waiting time.
struct ORVANE_API PersonQueueCountingDescription {
  std::string Make() const;

  std::string spareText;
  std::string reportType;
  std::string startTime;
  std::string endTime;  ///< Sent only with the report type "custom".
  std::vector<unsigned int> ruleID;
  std::vector<PersonQueueDescriptionSet> WaitTimeList;
};

/// A request for how long queues lasted, by range of queue length.
struct ORVANE_API PersonQueueTimeDescription {
  std::string Make() const;

  std::string spareText;
  std::string reportType;
  std::string startTime;
  std::string endTime;  ///< Sent only with the report type "custom".
  std::vector<unsigned int> ruleID;
  std::vector<PersonQueueDescriptionSet> CountList;
};

/// How many people queued and for how long on average: an inner list for each range of each rule.
struct ORVANE_API PersonQueueCountingResult {
  explicit PersonQueueCountingResult(const std::string& text = "") { Parse(text); }
  /// Empties the lists first.
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<std::vector<unsigned int>> count;
  std::vector<std::vector<unsigned int>> averageTime;
  std::vector<unsigned int> ruleID;
};

/// How long queues lasted: an inner list for each range of each rule.
struct ORVANE_API PersonQueueTimeResult {
  explicit PersonQueueTimeResult(const std::string& text = "") { Parse(text); }
  /// Empties the lists first.
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<std::vector<unsigned int>> time;
  std::vector<unsigned int> ruleID;
};

}  // namespace Orvane
