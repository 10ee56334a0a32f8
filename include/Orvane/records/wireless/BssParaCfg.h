#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// How a wireless network is secured.
struct ORVANE_API wirelessSecurity {
  explicit wirelessSecurity(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string securityMode;
};

/// The settings of one wireless network.
struct ORVANE_API BssParaCfgInfo {
  explicit BssParaCfgInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string id;
  std::string mac;
  int freqBandFlag = 0;
  bool ssidSwitch = false;
  std::string ssid;
  std::string wirelessNetworkMode;
  bool hideSsid = false;
  bool clientIsolationSwitch = false;
  bool ssidIsolationSwitch = false;
  int maxClientNum = 0;
  wirelessSecurity security;
};

/// The wireless networks that the access points of one group carry.
struct ORVANE_API BssParaCfg {
  explicit BssParaCfg(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string APGroupName;
  std::vector<BssParaCfgInfo> bssCfgList;
};

/// The request for a `BssParaCfg`.
struct ORVANE_API BssParaCfgSearchCond {
  std::string Make() const;

  std::string apInfoSearchCond;  ///< A plain text, where `ApInfoSearchCond` sends an object.
};

}  // namespace Orvane
