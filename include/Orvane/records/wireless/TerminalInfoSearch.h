#pragma once

// Only the constructor of a page reads its text; for the other records call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A terminal that is connected through one of a controller's access points.
struct ORVANE_API AcTerminalInfo {
  explicit AcTerminalInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string deviceName;
  std::string deviceType;
  std::string ipV4Address;
  std::string macAddress;
  std::string APMacAddress;
  int rssi = 0;
  double receiveRate = 0;
  double sendRate = 0;
  int connectTime = 0;
  int frequencyBand = -1;  ///< -1 when none was reported.
  std::string ssid;
};

/// The terminals of one page.
struct ORVANE_API AcTerminalInfoList {
  explicit AcTerminalInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<AcTerminalInfo> terminalList;
};

/// A search of a wireless controller's terminals.
struct ORVANE_API TerminalInfoSearchCond {
  std::string Make() const;

  std::string searchID;
  int maxResults = 0;
  int searchResultPosition = 0;
};

/// One page of a wireless controller's terminals.
struct ORVANE_API TerminalInfoSearchResult {
  explicit TerminalInfoSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatus;
  int totalMatches = 0;
  int numOfMatches = 0;
  AcTerminalInfoList MatchResults;
};

}  // namespace Orvane
