#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A span of time to search; an empty bound is not sent.
struct ORVANE_API FramePeopleTimeSpan {
  std::string startTime;
  std::string endTime;
};

/// A search for the numbers of people that a device counted in single frames.
struct ORVANE_API FramePeopleSearchCondition {
  explicit FramePeopleSearchCondition(const std::string& /*ignored*/ = "") {}
  /// The body for `condition`, not for this record.
  std::string CreatJsonParser(const FramePeopleSearchCondition& condition) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::vector<FramePeopleTimeSpan> timeSpanList;
  std::vector<int> channelID;
};

/// The number of people in one frame.
struct ORVANE_API FramePeopleSearchData {
  std::string time;
  int channel = 0;
  int peopleNumber = 0;
  std::string pictureURL;
};

/// One page of the counted frames that a search found.
struct ORVANE_API FramePeopleSearchResult {
  explicit FramePeopleSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<FramePeopleSearchData> MatchResults;
};

}  // namespace Orvane
