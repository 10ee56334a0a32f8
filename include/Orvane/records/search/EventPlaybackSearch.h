#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for recorded events to play back.
struct ORVANE_API EventPlaybackSearchDescription {
  std::string Make() const;

  std::string searchID;
  // For the client's own use.
  std::string reservedText1;
  std::string reservedText2;
  std::string reservedText3;

  int searchResultPosition = -1;
  int maxResults = -1;
  std::string type = "all";
  std::string startTime;
  std::string endTime;
  std::vector<int> channels;
  std::vector<int> triggerChannels;
  std::string eventType;  ///< Decides which of the members below are sent.

  /// For "audioAnalysis", "behavior", "cityManagement" and "alarmResult".
  std::string subEventType;
  bool reservedFlag = false;  ///< For the client's own use.

  // For "posAlarm".
  bool caseSensitive = false;
  std::string combinateMode;
  std::vector<std::string> keyword;

  int occurrences = 0;  ///< For "HFPD": the least number of times that a person was seen.

  // For "scannerInfo", and only with an order number.
  std::string orderNo;
  int preScan = 0;
  int postScan = 0;
};

/// One recorded event.
struct ORVANE_API EventSearchResultNode {
  int channel = -1;
  int triggerChannel = -1;
  std::string startTime;
  std::string endTime;
  std::string eventType;
  std::string subEventType;
  std::string recordUrl;
  std::string pictureUrl;
  std::string fileName;
  int occurrences = 0;  ///< Only for the event type "HFPD".
};

/// One page of recorded events.
struct ORVANE_API EventPlaybackSearchResult {
  explicit EventPlaybackSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int numOfMatches = 0;
  int totalMatches = 0;
  std::string responseStatusStrg;
  std::vector<EventSearchResultNode> Targets;
  JsonStatus status;
};

}  // namespace Orvane
