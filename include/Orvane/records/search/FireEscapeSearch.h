#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for the detections on a fire escape.
struct ORVANE_API FireEscapeSearchParam {
  explicit FireEscapeSearchParam(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreateJsonParser(const FireEscapeSearchParam& request) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResultNumber = -1;  ///< -1 is not sent.
  int maxResults = 0;
  std::vector<int> channelID;
  std::string startTime;
  std::string endTime;
};

/// One detection on a fire escape.
struct ORVANE_API FireEscapeData {
  std::string time;
  int channelID = 0;
  std::string imageURL;
};

/// One page of the detections that a fire-escape search found.
struct ORVANE_API FireEscapeResult {
  explicit FireEscapeResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 100;  ///< Not 0 before the first page, which callers rely on.
  std::vector<FireEscapeData> ResultList;
};

}  // namespace Orvane
