#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/search/IntelligentSearch.h"

namespace Orvane {

/// The task that a device started to search for a vehicle by its picture.
struct ORVANE_API VehicleSearchByPicTaskID {
  explicit VehicleSearchByPicTaskID(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::string taskID;
};

/// How far a search for a vehicle by its picture has come.
struct ORVANE_API VehicleSearchByPicProgress {
  explicit VehicleSearchByPicProgress(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int progress = 0;
  JsonStatus jsonStatus;
};

/// A captured vehicle that resembles the one in the picture.
struct ORVANE_API VehicleSearchByPicTarget {
  std::string captureTime;
  std::string picUrl;
  std::string subPicUrl;
  VehicleTargetRect targetRect;
  float similarity = 1;           ///< Stays 1 when the device gives none.
  int monitorPointIndexCode = 0;  ///< The number that the device's text begins with.
};

/// One page of the vehicles that a search by picture found.
struct ORVANE_API VehicleSearchByPicResult {
  explicit VehicleSearchByPicResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<VehicleSearchByPicTarget> targetInfo;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
