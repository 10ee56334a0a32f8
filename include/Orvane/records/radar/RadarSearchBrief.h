#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// Which trails a brief search asks for.
struct ORVANE_API struTrailInfoBriefCond {
  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::string startTime;
  std::string endTime;
  std::vector<int> zoneNoList;
  int ruleType = 0;  ///< Sent only when above 0.
  std::vector<int> alarmLineNoList;
};

/// One trail that a brief search found.
struct ORVANE_API struBriefInfoList {
  int trailID = 0;
  int targetID = 0;
  std::string targetType;
  std::string time;
};

/// One page of the trails that a brief search found.
struct ORVANE_API struTrailInfoBrief {
  std::string searchID;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<struBriefInfoList> InfoList;
};

/// A search for trails in brief: `Make` sends `cond`, and `Parse` fills `result`.
struct ORVANE_API RadarSearchBrief {
  explicit RadarSearchBrief(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  struTrailInfoBrief result;
  struTrailInfoBriefCond cond;
  JsonStatus status;
};

/// The limits of a brief search's condition.
struct ORVANE_API struTrailInfoBriefCap {
  int searchIDMin = 0;
  int searchIDMax = 0;
  int searchResultPositionMin = 0;
  int searchResultPositionMax = 0;
  int maxResultsMin = 0;
  int maxResultsMax = 0;
  int startTimeMin = 0;
  int startTimeMax = 0;
  int endTimeMin = 0;
  int endTimeMax = 0;
  std::vector<std::string> zoneTypeOpt;
  std::vector<int> ruleTypeOpt;
};

/// What a radar accepts in a brief search.
struct ORVANE_API RadarSearchBriefAbility {
  explicit RadarSearchBriefAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  struTrailInfoBriefCap cap;
  JsonStatus status;
};

}  // namespace Orvane
