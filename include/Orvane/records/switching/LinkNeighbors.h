#pragma once

#include <string>
#include <vector>

#include "Orvane/records/switching/SwitchSearches.h"

namespace Orvane {

/// The largest page of neighbours that a switch serves.
struct ORVANE_API LinkNeighborsSearchCap {
  explicit LinkNeighborsSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int maxMatchResults = 0;
};

/// A search of a switch's neighbours.
struct ORVANE_API LinkNeighborsSearchCond : SwitchSearchWindow {
  std::string Make() const;
};

/// A local port and the device at the other end of its link.
struct ORVANE_API LinkNeighbors {
  void Parse(const Json::Value& value);

  unsigned int portId = 0;
  std::string macAddress;
  std::string portName;
  unsigned int peerPortId = 0;
  std::string peerPortName;
  std::string peerMac;
};

/// The neighbours of one page.
struct ORVANE_API LinkNeighborsList {
  void Parse(const Json::Value& value);

  std::vector<LinkNeighbors> neighborList;
};

/// One page of a switch's neighbours.
struct ORVANE_API LinkNeighborsSearchRes : SwitchSearchPage {
  explicit LinkNeighborsSearchRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  LinkNeighborsList linkNeighborsList;
};

}  // namespace Orvane
