#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// One count of people, before and after a device's corrections.
struct ORVANE_API PeopleCountingDetail {
  void Parse(const Json::Value& value);
  /// Adds the numbers to those already held; a sum stops at the limits of `int`.
  void ParseEx(const Json::Value& value);

  int originalPeopleNumber = 0;
  int accuratePeopleNumber = 0;
  int duplicatePeopleNumber = 0;
  int filteredOutPeopleNumber = 0;
};

/// The people that a group of cameras counted in one span of time.
struct ORVANE_API PeopleCountingData {
  std::string groupID;
  std::string startTime;
  std::string endTime;
  PeopleCountingDetail directionEnter;
  PeopleCountingDetail directionExit;

  // By gender.
  PeopleCountingDetail maleCount;
  PeopleCountingDetail maleEnter;
  PeopleCountingDetail maleExit;
  PeopleCountingDetail femaleCount;
  PeopleCountingDetail femaleEnter;
  PeopleCountingDetail femaleExit;
  PeopleCountingDetail unknownCount;
  PeopleCountingDetail unknownEnter;
  PeopleCountingDetail unknownExit;

  // By age.
  PeopleCountingDetail infantCount;
  PeopleCountingDetail infantEnter;
  PeopleCountingDetail infantExit;
  PeopleCountingDetail kidCount;
  PeopleCountingDetail kidEnter;
  PeopleCountingDetail kidExit;
  PeopleCountingDetail childCount;
  PeopleCountingDetail childEnter;
  PeopleCountingDetail childExit;
  PeopleCountingDetail teenagerCount;
  PeopleCountingDetail teenagerEnter;
  PeopleCountingDetail teenagerExit;
  PeopleCountingDetail youngCount;
  PeopleCountingDetail youngEnter;
  PeopleCountingDetail youngExit;
  PeopleCountingDetail primeCount;
  PeopleCountingDetail primeEnter;
  PeopleCountingDetail primeExit;
  PeopleCountingDetail middleCount;
  PeopleCountingDetail middleEnter;
  PeopleCountingDetail middleExit;
  PeopleCountingDetail middleAgedCount;
  PeopleCountingDetail middleAgedEnter;
  PeopleCountingDetail middleAgedExit;
  PeopleCountingDetail oldCount;
  PeopleCountingDetail oldEnter;
  PeopleCountingDetail oldExit;
  PeopleCountingDetail unknownAgeCount;
  PeopleCountingDetail unknownAgeEnter;
  PeopleCountingDetail unknownAgeExit;
};

/// A search of the statistics of camera groups.
struct ORVANE_API PCDeviceGroupSearchParam {
  explicit PCDeviceGroupSearchParam(const std::string& /*ignored*/ = "") {}
  /// The body for `search`, not for this record.
  std::string CreateJsonParser(const PCDeviceGroupSearchParam& search) const;

  std::string searchID;
  int searchResultPosition = 1;
  int maxResults = 50;
  std::vector<std::string> groupID;
  std::string reportType;
  std::vector<std::string> startTime;  ///< One for each end time; a missing one is sent empty.
  std::vector<std::string> endTime;
};

/// One page of the statistics of camera groups. The count of a gender or age is those who entered
/// less those who left, and has no original number.
struct ORVANE_API PCDeviceGroupResult {
  explicit PCDeviceGroupResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  std::vector<PeopleCountingData> MatchList;
};

/// A search of the statistics of a single device, in XML.
struct ORVANE_API PCDeviceSearchParam {
  explicit PCDeviceSearchParam(xmlNode* /*ignored*/ = nullptr) {}
  /// A new element, which the caller owns.
  xmlNode* CreateXmlNodePtr() const;
  std::string Make() const;

  std::string searchID;
  int searchResultPosition = 1;
  int maxResults = 50;
  std::string reportType;
  std::string spareText;
  std::vector<std::string> startTime;  ///< One for each end time; a missing one is sent empty.
  std::vector<std::string> endTime;
};

/// One page of the statistics of a single device, from XML. It has only accurate numbers, and no
/// directions for genders and ages.
struct ORVANE_API PCDeviceResult {
  explicit PCDeviceResult(const char* text = "") { Parse(text); }
  void Parse(const char* text);

  JsonStatus status;               ///< Filled only by a device that answers in JSON instead.
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;            ///< Not part of the reply.
  std::vector<PeopleCountingData> matchList;  ///< All under the group "1".
};

}  // namespace Orvane
