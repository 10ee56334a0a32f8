#pragma once

// The search among the alarms that AI tasks have raised.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The bounds and options that a device accepts in an `AIOPSearchCondition`.
struct ORVANE_API AIOPSearchConditionCap {
  explicit AIOPSearchConditionCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string searchID;
  int searchResultPositionMin = 0;
  int searchResultPositionMax = 0;
  int maxResultsMax = 0;
  std::vector<int> reservedList;
  std::vector<int> engine;
  std::vector<std::string> taskType;
  int minConfidenceMin = -1;
  int minConfidenceMax = -1;
  bool hasMinConfidence = false;  ///< Both bounds were given.
  JsonStatus jsonStatus;
};

/// A search for AI alarms by time and channel, narrowed either by task or by rule name.
struct ORVANE_API AIOPSearchCondition {
  std::string Make() const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  int minConfidence = 0;  ///< -1 for none.
  std::string startTime;
  std::string endTime;
  std::vector<int> channelID;
  std::vector<int> engine;
  bool omitTaskID = false;
  bool AIOPDataUrlEnabled = true;
  std::vector<std::string> taskID;
  std::vector<std::string> algorithmId;
  std::string taskType;
  std::string ruleName;  ///< When given, only the paging, times and channels are sent with it.
  JsonStatus jsonStatus;
};

/// One alarm that a search found.
struct ORVANE_API AIAlarmInfo {
  std::string dateTime;
  std::string timeStamp;
  int channelID = -1;
  std::string taskID;
  std::string eventType;
  std::string url;
  std::string algorithmId;
  int confidence = -1;
  std::string AIOPData;  ///< The analysis as JSON text; empty when `AIOPDataUrl` points to it.
  std::string AIOPDataUrl;
  std::string ruleName;
};

/// One page of the alarms that a search found.
struct ORVANE_API AIOPSearchResult {
  explicit AIOPSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Changes nothing: an alarm's analysis is for the client to interpret.
  void ParseAIOPData(const std::string& /*data*/, AIAlarmInfo& /*alarm*/) const {}

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  std::string reservedText;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<AIAlarmInfo> AIAlarmInfoList;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
