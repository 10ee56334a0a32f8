#pragma once

// Searching recordings for targets that are described in words, as a task on the device.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request to start a search by text.
struct ORVANE_API AsynSearchByTextTask {
  std::string Make() const;

  std::string taskID;
  std::string startTime;
  std::string endTime;
  std::vector<int> channelList;
  std::vector<std::string> streamIDList;
  std::vector<std::string> cameraIndexCodeList;
  std::vector<int> recordIDList;
  std::string text;
  float similarity = 0;
  std::string timeSortType;
  std::string similaritySortType;
  JsonStatus status;  ///< For the client's own use.
};

/// A request for one page of the matches of a search by text.
struct ORVANE_API TextSearchCondition {
  std::string Make() const;

  std::string taskID;
  int searchResultPosition = 1;
  std::string searchResultUUID;
  int maxResults = 0;
  std::vector<int> channelList;
  float similarity = 0;
  std::string timeSortType;
  std::string similaritySortType;
  JsonStatus status;  ///< For the client's own use.
};

/// Where a described target lies in its picture.
struct ORVANE_API TargetRect {
  float height = 0;
  float width = 0;
  float y = 0;
  float x = 0;
};

/// The centre of a described target.
struct ORVANE_API TargetPose {
  float positionX = 0;
  float positionY = 0;
};

/// A target that fits the text searched for.
struct ORVANE_API struSearchTargets {
  int id = 0;
  std::string filePathType;
  std::string filePath;
  std::string time;
  float similarity = 0;
  int channelID = 0;
  int recordID = 0;
  std::string targetType;
  TargetRect targetRect;
  TargetPose targetCenterPoint;
};

/// The state of a search by text, and one page of its matches.
struct ORVANE_API TextSearchResult {
  explicit TextSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string taskID;
  std::string runStatus;
  int numOfMatches = 0;
  int totalMatches = 0;
  int progress = 0;
  std::vector<struSearchTargets> matchResults;  ///< Read only when the progress is 100.
  JsonStatus status;
};

/// A request to delete the search `taskID`, and the device's reply to it.
struct ORVANE_API DeleteAsynSearchByTextTask {
  explicit DeleteAsynSearchByTextTask(const std::string& text = "") { Parse(text); }
  std::string Make() const;
  void Parse(const std::string& text);

  std::string taskID;
  int statusCode = 0;
  int errorCode = 0;
  std::string errorMsg;
  std::string MErrCode;
  std::string MErrDevSelfEx;
  JsonStatus status;
};

}  // namespace Orvane
