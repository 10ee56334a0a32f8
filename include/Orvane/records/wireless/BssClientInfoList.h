#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A terminal that has joined a wireless network.
struct ORVANE_API BssTerminalInfo {
  explicit BssTerminalInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string devName;
  std::string devType;
  std::string iP;
  std::string mac;
  int rssi = 0;
  double receiveRate = 0;
  double sendRate = 0;
  int connectTime = 0;
};

/// One wireless network on one radio, with its terminals.
struct ORVANE_API BssClientInfo {
  explicit BssClientInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string ssid;
  int ssidIndex = 0;
  int rfFlag = 0;
  int clientNum = 0;
  std::vector<BssTerminalInfo> terminalInfo;
};

/// The terminals of an access point, network by network.
struct ORVANE_API BssClientInfoList {
  explicit BssClientInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<BssClientInfo> bssClientList;
};

}  // namespace Orvane
