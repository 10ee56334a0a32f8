#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for what cameras in elevators have detected.
struct ORVANE_API TakingElevatorSearchParam {
  explicit TakingElevatorSearchParam(const std::string& /*ignored*/ = "") {}
  /// The body for `request`, not for this record.
  std::string CreateJsonParser(const TakingElevatorSearchParam& request) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResultNumber = -1;  ///< -1 is not sent.
  int maxResults = 0;
  std::vector<int> channelID;
  std::string startTime;
  std::string endTime;
};

/// One detection in an elevator.
struct ORVANE_API TakingElevatorData {
  std::string time;
  int channelID = 0;
  std::string imageURL;
};

/// One page of detections in elevators.
struct ORVANE_API TakingElevatorResult {
  explicit TakingElevatorResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 100;  ///< Not 0 before the first page, which callers rely on.
  std::vector<TakingElevatorData> ResultList;
};

}  // namespace Orvane
