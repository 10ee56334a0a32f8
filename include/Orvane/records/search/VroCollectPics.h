#pragma once

// Collecting the matches of a search by picture. Only the constructor of `VroCollectPicsOut` reads
// its text.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/search/VroSearachTask.h"

namespace Orvane {

/// The kinds of target by which collected pictures can be searched.
struct ORVANE_API VroCollectTargetTypeInfo {
  explicit VroCollectTargetTypeInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<std::string> targetType;
};

/// One picture to mark as collected or not.
struct ORVANE_API VroCollectTargetInfo {
  explicit VroCollectTargetInfo(const std::string& /*ignored*/ = "") {}

  std::string subPicUUID;
  std::string searchTaskID;
  std::string targetType;
  std::string captureTime;
  std::string collectEnabled;  ///< "yes" collects the picture.
};

/// A request to mark pictures as collected or not.
struct ORVANE_API PostVroCollectPicsIn {
  explicit PostVroCollectPicsIn(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  std::vector<VroCollectTargetInfo> picList;
};

/// One collected picture.
struct ORVANE_API VroCollectPicInfo {
  explicit VroCollectPicInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const Json::Value& value);

  std::string monitorPointName;
  std::string channelID;
  std::string captureTime;
  float similarity = 0;
  std::string subPicUUID;
  std::string targetType;
  std::string filePathType;
  std::string filePath;
  VroSearchTargetRect targetRect;
};

/// One page of collected pictures.
struct ORVANE_API VroCollectPicsOut {
  explicit VroCollectPicsOut(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;
  std::string searchID;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<VroCollectPicInfo> matchResults;
};

}  // namespace Orvane
