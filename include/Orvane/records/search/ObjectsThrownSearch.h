#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A span of time to search for thrown objects; an empty time is not sent.
struct ORVANE_API ObjectsThrownTimeSpan {
  std::string startTime;
  std::string endTime;
};

/// A search for the thrown objects that cameras have detected.
struct ORVANE_API ObjectsThrownSearchCondition {
  explicit ObjectsThrownSearchCondition(const std::string& /*ignored*/ = "") {}
  /// The body for `condition`, not for this record.
  std::string CreatJsonParser(const ObjectsThrownSearchCondition& condition) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  int maxResultNumber = 0;
  std::vector<ObjectsThrownTimeSpan> timeSpanList;
  std::vector<int> channelID;
};

/// The picture of a thrown object.
struct ORVANE_API ObjectsThrownSearchImageData {
  std::string resourcesContentType;
  std::string resourcesContent;
};

/// Room for the video of a thrown object, which no reply fills.
struct ORVANE_API ObjectsThrownSearchVideoData {
  std::string firstText;
  std::string secondText;
};

/// One thrown object.
struct ORVANE_API ObjectsThrownSearchData {
  std::string startTime;
  std::string endTime;
  ObjectsThrownSearchImageData Image;
  ObjectsThrownSearchVideoData Video;
};

/// One page of the thrown objects that a search found.
struct ORVANE_API ObjectsThrownSearchResult {
  explicit ObjectsThrownSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<ObjectsThrownSearchData> Targets;
};

}  // namespace Orvane
