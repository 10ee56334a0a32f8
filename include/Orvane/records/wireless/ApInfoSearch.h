#pragma once

// Only the constructor of a page reads its text; for the other records call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The state of one radio of an access point.
struct ORVANE_API rfInfo {
  explicit rfInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int bandFlag = 0;
  int txPower = 20;
  int channel = 0;
  int currentChannel = 0;
  int currentBandWidth = 0;
  int currentChanInterference = 0;
  int noise = 0;
  int clientNum = 0;
  int clientNumLimit = 0;
  int chanTxUsage = 0;
  int chanRxUsage = 0;
  std::string txPowerType;
  std::string txPowerLevel;
};

/// The state of one access point.
struct ORVANE_API ApInfo {
  explicit ApInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string apName;
  std::string APGroupName;
  std::string apModel;
  std::string apMac;
  std::string apIp;
  std::string apSeqNum;
  std::string apOpCode;
  std::string softwareVersion;
  std::string apStatus;
  std::string spareText;  ///< For the caller's own use.
  int apUpTime = 0;
  int cpuUtilization = 0;
  int memoryUsage = 0;
  std::vector<rfInfo> rfList;
};

/// The access points of one page.
struct ORVANE_API ApInfoList {
  explicit ApInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<ApInfo> apList;
};

/// A search of a wireless controller's access points.
struct ORVANE_API ApInfoSearchCond {
  std::string Make() const;

  std::string searchID;
  int maxMatchResults = 0;
  int searchResultsPosition = 0;
};

/// One page of a wireless controller's access points.
struct ORVANE_API ApInfoSearchResult {
  explicit ApInfoSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int totalMatches = 0;
  int numOfMatches = 0;
  ApInfoList apInfoList;
};

}  // namespace Orvane
