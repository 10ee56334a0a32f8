#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A rectangle for the client's own use; no document fills it.
struct ORVANE_API CaptureRect {
  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

/// The angles of a face, for the client's own use; no document fills them.
struct ORVANE_API CaptureFacePose {
  float pan = 0;
  float tilt = 0;
  float roll = 0;
};

/// Where a captured face lies in its picture.
struct ORVANE_API CaptureFaceRect {
  float height = 0;
  float width = 0;
  float y = 0;
  float x = 0;
};

/// One captured face, with its attributes in the device's words.
struct ORVANE_API struTargets {
  int id = 0;
  std::string captureTime;
  std::string captureSite;
  int extra = 0;  ///< For the client's own use.
  std::string channelId;
  std::string ageGroup;
  std::string gender;
  std::string glasses;
  std::string smile;
  std::string mask;
  std::string beard;
  std::string faceExpression;
  std::string ethnic;
  std::string isInLibrary;
  std::string picUrl;
  std::string subpicUrl;
  CaptureRect captureRect;
  CaptureFacePose facePose;
  CaptureFaceRect face_rect;
  std::string thermometryUnit;
  float currTemperature = 0;
  std::string temperatureCondition;
};

/// One page of the faces that a capture search found.
struct ORVANE_API CaptureSearchResult {
  explicit CaptureSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;
  int numOfMatches = 0;
  int totalMatches = 0;
  int progress = 0;
  std::vector<struTargets> targets;  ///< Read only when the progress is 100.
  JsonStatus status;
};

/// A search for captured faces by time, channel and attributes.
struct ORVANE_API CaptureSearchDescription {
  explicit CaptureSearchDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, not for this record.
  std::string CreatJsonParser(const CaptureSearchDescription& description) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::string startTime;
  std::string endTime;
  std::vector<std::string> choiceChannel;
  std::string ageGroup;
  std::string gender;
  std::string glasses;
  std::string smile;
  std::string faceExpression;
  std::string ethnic;
  std::string isInLibrary;
  std::string mask;
  std::string thermometryUnit;
  float currTemperature = 0;  ///< -100 is not sent.
  std::string temperatureCondition;
  std::string beard;
  int maxSearchResults = 0;  ///< -1 is not sent.
};

}  // namespace Orvane
