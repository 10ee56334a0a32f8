#pragma once

// Searching recorded captures for a target from a picture. The constructors here ignore their text;
// call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/search/VroSearachTask.h"

namespace Orvane {

/// A search by picture. No body holds the picture itself; the caller sends it alongside.
struct ORVANE_API VroSearachByPicTaskIn {
  explicit VroSearachByPicTaskIn(const std::string& /*ignored*/ = "") {}

  /// The body of a paged search.
  std::string Make() const;

  // The bodies that start a search as a task.
  std::string MakeAsyncSearchFaceJson() const;
  std::string MakeAsyncSearchHumanJson() const;
  std::string MakeAsyncSearchVehicleJson() const;

  // The bodies that ask for a page of such a task's matches.
  std::string MakeAsyncGetFaceResultJson() const;
  std::string MakeAsyncGetHumanResultJson() const;
  std::string MakeAsyncGetVehicleResultJson() const;

  int searchResultPosition = 0;
  int maxResults = 0;
  std::string searchTaskID;
  std::string startTime;
  std::string endTime;
  std::vector<unsigned int> channelList;
  float similarity = 0;
  std::string modelData;
  std::string sortType;  ///< A task's pages are sorted by time unless this is "similarity".
  std::string orderType;
  VroSearchTargetRect rect;  ///< Sent only when it has both a height and a width.
  std::string collectEnabled = "all";
  std::string targetType = "all";
  bool filterEnabled = false;
  bool useVehicleInfo = false;  ///< `Make` describes the target inside "vehicleInfo".
  bool useTaskID = false;       ///< `Make` names the search by "taskID"; wins over `useSearchID`.
  bool useSearchID = false;     ///< `Make` names the search by "searchID".
};

/// A capture that resembles the target searched for.
struct ORVANE_API VroSearachByPicTarget {
  explicit VroSearachByPicTarget(const std::string& /*ignored*/ = "") {}
  void Parse(const Json::Value& value);

  std::string subPicUUID;
  std::string monitorPointName;
  std::string channelID;
  std::string captureTime;
  float similarity = 0;
  VroSearchTargetRect targetRect;
  std::string picUrl;
  std::string subPicUrl;
  bool collectEnabled = false;
};

/// One page of the matches of a search by picture.
struct ORVANE_API VroSearachByPicTaskOut {
  explicit VroSearachByPicTaskOut(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;
  std::string searchTaskID;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<VroSearachByPicTarget> targetInfo;
};

}  // namespace Orvane
