#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The traffic counters of one switch port.
struct ORVANE_API PortSum {
  void Parse(xmlNode* element);

  std::string sendBytes;
  std::string sendBytesSpeed;
  std::string sendPackets;
  std::string sendPacketsSpeed;
  std::string recvBytes;
  std::string recvBytesSpeed;
  std::string recvPackets;
  std::string recvPacketsSpeed;
  int sendSpeedUseRatio = 0;  ///< Rounded to the nearest whole number.
  int recvSpeedUseRatio = 0;  ///< Rounded to the nearest whole number.
  std::string sendSpeedCrest;
  std::string recvSpeedCrest;
};

/// The working state of one switch port.
struct ORVANE_API PortState {
  explicit PortState(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  int id = 0;
  bool enabled = false;
  std::string linkState;
  std::string speed;
  bool flowCtrlEnabled = false;
  std::string portMode;
  std::string portRunType;
  PortSum portSum;
  float poePower = 0;
  std::string networkStatus;
};

/// The working state of all ports of a switch.
struct ORVANE_API SwitchesWorkState {
  explicit SwitchesWorkState(const std::string& text = "") { Parse(text); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);

  std::vector<PortState> portStateList;
  std::string panelPortType;
};

/// A request for one page of a switch's port states.
struct ORVANE_API SwitchesWorkStateSearchCond {
  xmlNode* CreateXmlNodePtr() const;
  std::string createXml() const;

  std::string searchID;
  int maxMatchResults = 0;
  int searchResultsPosition = 0;
};

/// One page of a switch's port states.
struct ORVANE_API SwitchesWorkStateSearchRes {
  explicit SwitchesWorkStateSearchRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;
  int totalMatches = 0;
  int numOfMatches = 0;
  SwitchesWorkState switchesWorkState;
};

}  // namespace Orvane
