#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A span of time to search; an empty bound is not sent.
struct ORVANE_API CityMngTimeSpan {
  std::string startTime;
  std::string endTime;
};

/// A search for the events that city management analysis recorded.
struct ORVANE_API CityManagementSearchCondition {
  explicit CityManagementSearchCondition(const std::string& /*ignored*/ = "") {}
  /// The body for `condition`, not for this record.
  std::string CreatJsonParser(const CityManagementSearchCondition& condition) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  int maxResultNumber = -1;  ///< -1 sets no limit.
  std::vector<CityMngTimeSpan> timeSpanList;
  std::string subEventType;
  std::vector<int> channelID;
};

/// Where one target lies in the picture of an event.
struct ORVANE_API CityMngRectData {
  int targetID = 0;
  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

/// The targets of an event.
struct ORVANE_API CityMngTargetData {
  std::vector<CityMngRectData> Rect;
  std::string targetImageURL;
};

/// Where the camera pointed during an event.
struct ORVANE_API CityMngPTZData {
  int elevation = 0;
  int azimuth = 0;
  int absoluteZoom = 0;
};

/// One city management event.
struct ORVANE_API CityManagementSearchData {
  std::string time;
  int channel = 0;
  int ruleID = 0;
  std::string subEventType;
  CityMngTargetData Target;
  std::string backgroundImageURL;
  CityMngPTZData AbsoluteHigh;
};

/// One page of city management events.
struct ORVANE_API CityManagementSearchResult {
  explicit CityManagementSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<CityManagementSearchData> targets;
};

}  // namespace Orvane
