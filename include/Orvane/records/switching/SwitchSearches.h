#pragma once

// Searching a switch's MAC address table and topology. The client sends the requests itself.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Which matches a search of a switch asks for.
struct ORVANE_API SwitchSearchWindow {
  std::string searchID;
  int maxMatchResults = 0;
  int searchResultsPosition = 0;
};

/// What every page of a switch's matches begins with.
struct ORVANE_API SwitchSearchPage {
  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int totalMatches = 0;
  int numOfMatches = 0;
};

/// The MAC addresses that were learnt on one port.
struct ORVANE_API MacAddress {
  void Parse(const Json::Value& value);

  unsigned int portNo = 0;
  std::string portName;
  std::vector<std::string> macAddressList;
};

/// The MAC address table, port by port.
struct ORVANE_API MacAddresses {
  void Parse(const Json::Value& value);

  std::vector<MacAddress> items;
};

/// A search of the MAC address table.
struct ORVANE_API SwitchMacAddressSearchCond : SwitchSearchWindow {
  std::string Make() const;
};

/// One page of the MAC address table.
struct ORVANE_API SwitchMacAddressSearchResult : SwitchSearchPage {
  explicit SwitchMacAddressSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  MacAddresses macAddresses;
};

/// A neighbouring device that was seen on a port.
struct ORVANE_API PortMac {
  void Parse(const Json::Value& value);

  std::string mac;
  std::string seq;
  std::string ipAddress;
  int devWembType = -1;  ///< Its type in the discovery protocol; -1 until the record is read.
};

/// The neighbours on one port.
struct ORVANE_API PortMacList {
  void Parse(const Json::Value& value);

  std::vector<PortMac> items;
};

/// A port and its neighbours.
struct ORVANE_API SwitchTopology {
  void Parse(const Json::Value& value);

  unsigned int id = 0;
  PortMacList portMacList;
};

/// The ports of a switch, each with its neighbours.
struct ORVANE_API SwitchTopologyListData {
  void Parse(const Json::Value& value);

  std::vector<SwitchTopology> items;
};

/// The limit of a topology search.
struct ORVANE_API SwitchTopologySearchCap {
  explicit SwitchTopologySearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int maxMatchResults = 0;
};

/// A search for a switch's neighbours.
struct ORVANE_API SwitchTopologySearchCond : SwitchSearchWindow {
  std::string Make() const;
};

/// One page of a switch's neighbours.
struct ORVANE_API SwitchTopologySearchResult : SwitchSearchPage {
  explicit SwitchTopologySearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  SwitchTopologyListData switchTopologyList;
};

}  // namespace Orvane
