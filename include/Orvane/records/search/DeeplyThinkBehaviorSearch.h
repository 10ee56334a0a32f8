#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// One finding of a device's behaviour analysis.
struct ORVANE_API AnalysisResult {
  std::string bkImage;
  std::string customName;
  std::string dataSource;
  std::string dateTime;
  std::string timeStamp;
  int densityLevel = 0;
  std::string detectionTarget;
  std::string eventType;
  int framesPeopleCountingNum = 0;
  std::string monitorPointID;
  std::string monitorPointName;
  int personCount = 0;
  std::string ruleCustomName;
  std::string ruleID;
  std::string taskID;
  std::string taskName;
  int channelID = 0;
};

/// One page of the findings of behaviour analysis.
struct ORVANE_API DeeplyThinkBehaviorSearch {
  explicit DeeplyThinkBehaviorSearch(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Crowd situations that name no data source are left out, though the numbers count them.
  std::vector<AnalysisResult> analysisResult;
  int numOfMatches = 0;
  std::string responseStatusStrg;
  int totalMatches = 0;
  JsonStatus status;
};

/// A search among the findings of behaviour analysis.
struct ORVANE_API DeeplyThinkBehaviorDescription {
  explicit DeeplyThinkBehaviorDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, not for this record.
  std::string CreatJsonParser(const DeeplyThinkBehaviorDescription& description) const;

  std::string searchID;
  std::string endTime;
  std::vector<std::string> eventTypes;
  int maxResults = 0;
  std::string ruleID;
  int searchResultPosition = 0;
  std::string startTime;
  std::string taskID;
  std::string dataSource;
};

}  // namespace Orvane
