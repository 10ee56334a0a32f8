#pragma once

// Searching for events as a task on the device. Each `CreateJsonParser` gives the body for its
// argument, not for the record that it is called on.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request to start an event search.
struct ORVANE_API EventSearchAsyncCondition {
  explicit EventSearchAsyncCondition(const std::string& /*ignored*/ = "") {}
  std::string CreateJsonParser(const EventSearchAsyncCondition& condition) const;

  int maxResults = -1;  ///< -1 is not sent.
  std::string startTime;
  std::string endTime;
  std::vector<int> channelID;
  std::string eventType;
  std::string subEventType;  ///< Of city management events.
  std::string mode;          ///< Of events in which somebody leaves a position.
};

/// The task that a device started for an event search.
struct ORVANE_API EventSearchAsyncTask {
  explicit EventSearchAsyncTask(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string taskID;
};

/// How far an event search has come.
struct ORVANE_API EventSearchAsyncProgress {
  explicit EventSearchAsyncProgress(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  int progress = 0;
  int totalNum = 0;
};

/// A request for one page of the events that a search found.
struct ORVANE_API EventSearchAsyncResultCondition {
  explicit EventSearchAsyncResultCondition(const std::string& /*ignored*/ = "") {}
  std::string CreateJsonParser(const EventSearchAsyncResultCondition& condition) const;

  int searchResultPosition = 0;
  int maxResults = -1;  ///< -1 is not sent.
  std::string taskID;
};

/// Where the target of a city management event lies in its picture.
struct ORVANE_API EventAsyncTargetRect {
  int targetID = -1;
  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

/// One event that a search found.
struct ORVANE_API EventSearchAsyncData {
  std::string time;
  int channelID = 0;
  std::string picUrl;
  std::string eventType;
  std::string subEventType;
  EventAsyncTargetRect Rect;
  std::string targetImageURL;
  std::string mode;
};

/// One page of the events that a search found.
struct ORVANE_API EventSearchAsyncResult {
  explicit EventSearchAsyncResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<EventSearchAsyncData> ResultList;
};

/// A request to delete an event search.
struct ORVANE_API DeleteAsyncTaskCondition {
  explicit DeleteAsyncTaskCondition(const std::string& /*ignored*/ = "") {}
  std::string CreateJsonParser(const DeleteAsyncTaskCondition& condition) const;

  std::string taskID;
};

}  // namespace Orvane
