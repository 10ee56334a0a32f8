#pragma once

// How many people entered and left regions. In these records a blank stands between the date and
// the time, where the documents have a T.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A query for the counts of some regions.
struct ORVANE_API CSDescription {
  std::string make() const;

  int statisticType = 0;  ///< 0 those who entered, 1 those who left, 2 both.
  int reportType = 0;     ///< 1 daily, 2 weekly, 3 monthly, 4 yearly.
  std::string startTime;
  std::string endTime;
  std::string minTimeInterval;  ///< Left out when empty.
  std::vector<int> regionID;
};

/// The counts of one region.
struct ORVANE_API CSRegion {
  explicit CSRegion(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  unsigned int id = 0;
  unsigned int enterCount = 0;
  unsigned int exitCount = 0;
};

/// The counts of one span of time.
struct ORVANE_API CSElement {
  explicit CSElement(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string startTime;
  std::string endTime;
  std::vector<CSRegion> regionList;
};

/// The answer to a `CSDescription`.
struct ORVANE_API CSResult {
  explicit CSResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatus;
  std::vector<CSElement> matchList;
};

}  // namespace Orvane
