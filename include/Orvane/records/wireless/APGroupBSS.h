#pragma once

// Only the constructor of a page reads its text; for the other records call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// How a wireless network of a group is secured.
struct ORVANE_API APGroupwirelessSecurity {
  explicit APGroupwirelessSecurity(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string securityMode;
};

/// One wireless network of a group of access points.
struct ORVANE_API APGroupBssParaCfg {
  explicit APGroupBssParaCfg(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int id = 0;
  std::string mac;
  int freqBandFlag = 0;
  bool ssidSwitch = false;
  std::string ssid;
  std::string wirelessNetworkMode;
  bool hideSsid = false;
  bool clientIsolationSwitch = false;
  bool ssidIsolationSwitch = false;
  int maxClientNum = 0;
  APGroupwirelessSecurity security;
};

/// A group of access points with its wireless networks.
struct ORVANE_API APGroupBSS {
  explicit APGroupBSS(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string APGroupName;
  std::vector<APGroupBssParaCfg> BssParaCfgList;
};

/// The wireless networks of every group.
struct ORVANE_API APGroupBSSList {
  explicit APGroupBSSList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<APGroupBSS> groupList;
};

/// A search of the groups and their wireless networks.
struct ORVANE_API APGroupBssSearchCond {
  std::string Make() const;

  std::string searchID;
  int maxResults = 0;
  int searchResultPosition = 0;
};

/// One page of groups with their wireless networks.
struct ORVANE_API APGroupBssSearchResult {
  explicit APGroupBssSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatus;
  int totalMatches = 0;
  int numOfMatches = 0;
  std::vector<APGroupBSS> MatchResults;
};

}  // namespace Orvane
