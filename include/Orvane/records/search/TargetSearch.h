#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A span of time, in the text that the caller or the device gave.
struct ORVANE_API TargetSearchTime {
  std::string startTime;
  std::string endTime;
};

/// A channel with kinds of target and spans of time: a condition in a request, a match in a reply.
struct ORVANE_API TargetSearchCond {
  int channelID = 0;
  std::vector<std::string> targetTypes;
  std::vector<TargetSearchTime> searchTimeList;
};

/// A search for recordings by the kind of target that they show.
struct ORVANE_API TargetSearchDescription {
  explicit TargetSearchDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, not for this record.
  std::string CreatJsonParser(const TargetSearchDescription& description) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::vector<TargetSearchCond> SearchCondList;
};

/// One page of the recordings that a target search found.
struct ORVANE_API TargetSearchResult {
  explicit TargetSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string searchID;
  std::string responseStatus;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  std::vector<TargetSearchCond> matchList;
  JsonStatus status;
};

}  // namespace Orvane
