#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/face/CaptureSearch.h"

namespace Orvane {

/// A search for captured faces that resemble a modelled one.
struct ORVANE_API FSByPicSyncDescription {
  explicit FSByPicSyncDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, not for this record.
  std::string CreatJsonParser(const FSByPicSyncDescription& description) const;

  std::string startTime;
  std::string endTime;
  std::vector<std::string> choiceChannel;
  // In per cent; a value above 100 is sent as 0.
  unsigned int similarityMin = 0;
  unsigned int similarityMax = 100;
  int modelMaxNum = -1;
  std::string targetModelData;
  // For the client's own use.
  int extra1 = 1;
  int extra2 = 0;
  int extra3 = 30;
};

/// The task that a device started for a face search.
struct ORVANE_API FSByPicSyncTaskID {
  explicit FSByPicSyncTaskID(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string taskID;
  JsonStatus status;
};

/// How far a face search has come.
struct ORVANE_API FSByPicSyncGetProgress {
  explicit FSByPicSyncGetProgress(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int progress = 0;
  std::string taskID;
  int analysisModelNum = 0;
  JsonStatus status;
};

/// A request for one page of a face search's matches.
struct ORVANE_API FSByPicSyncResultDescription {
  explicit FSByPicSyncResultDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, not for this record.
  std::string CreatJsonParser(const FSByPicSyncResultDescription& description) const;

  int searchResultPosition = 0;
  int maxResults = 1000;
};

/// A captured face that resembles the one searched for.
struct ORVANE_API struFSByPicSyncTargets {
  int id = 0;
  std::string captureTime;
  std::string ageGroup;
  std::string gender;
  std::string glasses;
  std::string smile;
  std::string mask;
  std::string ethnic;
  std::string beard;
  std::string faceExpression;
  std::string picUrl;
  std::string subpicUrl;
  CaptureRect captureRect;
  CaptureFacePose facePose;
  CaptureFaceRect rect;
  float similarity = 1;  ///< Stays 1 when the device gives none.
  int channelID = 0;
  std::string thermometryUnit;
  float currTemperature = 0;
  std::string temperatureCondition;
};

/// One page of a face search's matches.
struct ORVANE_API FSByPicSyncResult {
  explicit FSByPicSyncResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<struFSByPicSyncTargets> targets;
  JsonStatus status;
};

}  // namespace Orvane
