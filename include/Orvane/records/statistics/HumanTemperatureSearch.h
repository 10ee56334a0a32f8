#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request for the statistics of body-temperature screening on one channel.
struct ORVANE_API HumanTemperatureDescription {
  explicit HumanTemperatureDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreatJsonParser(const HumanTemperatureDescription& request) const;

  std::string reportType;
  std::string startTime;
  std::string endTime;
  std::string channel;
};

/// A span of time in a report.
struct ORVANE_API SpanTime {
  std::string startTime;
  std::string endTime;
};

/// The people who were screened in one span of time.
struct ORVANE_API struTempTargets {
  SpanTime timeSpan;
  int totalPersonCount = 0;
  int abnormalTempPersonCount = 0;
  int normalTempPersonCount = 0;
  int noMaskPersonCount = 0;
};

/// A report of body-temperature screening.
struct ORVANE_API HumanTemperatureSearchResult {
  explicit HumanTemperatureSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int numOfMatches = 0;
  std::vector<struTempTargets> matchList;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
