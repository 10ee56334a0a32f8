#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A search for the devices that are attached to a device.
struct ORVANE_API DynamicResourceInfoCon {
  std::string MakeJson() const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 30;
  std::string rc;  ///< A filter; empty for none.
};

/// One attached device and the state of its resources.
struct ORVANE_API SingleDynamicResourceInfo {
  void Parse(const Json::Value& value);

  std::string rc;  ///< That of the match which listed this device; `Parse` leaves it alone.
  int index = -1;
  std::string childDevID;
  std::string childDevIndexDescription;
  std::string childDevIndex;
  std::string videoResourceStatus;
  std::string voiceTalkResourceStatus;
  std::string deviceClass;
};

/// One page of the attached devices that a search found.
struct ORVANE_API DynamicResourceInfoInfo {
  explicit DynamicResourceInfoInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<SingleDynamicResourceInfo> indexList;  ///< The devices of all matches.
  JsonStatus status;
};

}  // namespace Orvane
