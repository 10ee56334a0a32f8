#pragma once

// The tasks that an analysis server runs. Its three task lists share these records: the video
// analysis search (`Parse`), the AI status list (`ParseAnalyzeAI`) and the lists of the AI open
// platform (`ParseAnalyzeAIOP`). What is only ever received has an empty `Make`.

#include <string>
#include <vector>

#include "Orvane/core/Forward.h"
#include "Orvane/core/Status.h"

namespace Orvane {

/// One rule of a task.
struct ORVANE_API TaskRuleInfo {
  void Parse(const Json::Value& value);
  std::string Make() const { return {}; }

  std::string scene;
  std::string ruleID;
  std::string ruleCustomName;
  std::string eventType;
};

/// The rules for one source.
struct ORVANE_API TaskRuleInfoList {
  void Parse(const std::string& text);

  std::vector<TaskRuleInfo> rulesParam;
};

/// A source that an AI task analyses, with its rules.
struct ORVANE_API DataCenterAITaskRuleInfo {
  enum SourceKind : int { kListedStream, kSingleStream, kOfflineFile, kChannel };

  std::string cameraIndexCode;
  int channel = 0;
  int recordID = 0;  ///< Of an offline video file.
  TaskRuleInfoList rule;
  std::string streamID;
  int sourceKind = kListedStream;
};

/// A search for one page of tasks.
struct ORVANE_API DataCenterTaskCond {
  /// The body of the video analysis search.
  std::string Make() const;
  /// The body that asks for the AI status list.
  std::string MakeAnalyzeAI() const;
  /// A search is only ever sent, so this reads nothing.
  void Parse(const std::string& /*ignored*/) {}

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::string sourceType;
  std::string taskStatus;
  bool isAITask = false;
  std::string taskSource;
};

/// One task.
struct ORVANE_API TaskInfo {
  void Parse(const Json::Value& value);
  void ParseAnalyzeAI(const Json::Value& value);
  /// `video` tells a video task from a picture task.
  void ParseAnalyzeAIOP(const Json::Value& value, bool video);
  std::string Make() const { return {}; }

  std::string taskID;
  std::string taskName;
  std::string taskStatus;
  std::string monitorPointIndexCode;
  std::string monitorPointName;
  int channel = -1;
  std::string streamType;
  std::string taskPriority;
  std::vector<TaskRuleInfo> rulesParam;
  std::string algorithmType;
  std::vector<DataCenterAITaskRuleInfo> smartStreamList;
  /// No reply carries it. Where `JsonConfigApp::getDataCenterAllResourceEx` merges its lists it
  /// becomes 0 for a task from the AI task status list and 1 for one of the AI open platform.
  int reservedIndex = -1;
};

/// One page of tasks. A task that cannot be read to its end is logged, and listed as far as read.
struct ORVANE_API DataCenterTaskResult {
  void Parse(const std::string& text);
  void ParseAnalyzeAI(const std::string& text);
  /// `video` tells the list of video tasks from that of picture tasks. Neither has pages.
  void ParseAnalyzeAIOP(const std::string& text, bool video);
  std::string Make() const { return {}; }

  JsonStatus jsonStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<TaskInfo> taskInfoList;
};

}  // namespace Orvane
