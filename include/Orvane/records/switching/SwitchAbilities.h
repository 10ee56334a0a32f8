#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// What a switch can learn through LLDP.
struct ORVANE_API SupportLLDP {
  explicit SupportLLDP(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  bool isSupportLinkNeighbors = false;
};

/// The functions that a managed switch offers.
struct ORVANE_API SwitchCapAbility {
  explicit SwitchCapAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetSwitchCapability(SwitchCapAbility& out, unsigned int& error, int userId);

  bool present = false;
  bool isSupportBasicInfo = false;
  bool isSupportWorkStatusBatch = false;
  bool isSupportThreeLayerSwitch = false;
  bool isSupportLinkNeighbors = false;
  bool isSupportPanelStatus = false;
  bool isSupportAutoSecurityEntry = false;
  SupportLLDP supportLLDP;
};

/// The name and type of one switch port.
struct ORVANE_API CSwitchPortInfo {
  explicit CSwitchPortInfo(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = 0;
  std::string portName;
  std::string portType;
};

/// The ports of a switch.
struct ORVANE_API CSwitchPortList {
  explicit CSwitchPortList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;  ///< No reader sets it.
  std::vector<CSwitchPortInfo> portInfo;
};

/// A switch's type and ports.
struct ORVANE_API CSwitchBaseInfo {
  explicit CSwitchBaseInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetSwitchBasicInfoConfig(CSwitchBaseInfo& out, unsigned int& error, int userId);

  bool present = false;
  std::string devType;
  std::string devTypeName;
  std::string portNum;  ///< The number of ports, in decimal.
  CSwitchPortList portInfoList;
  bool bIsChassisDevice = false;
  int priority = -1;  ///< -1 when the switch gives none.
};

/// A port's packet counters, of which a switch tells only that it has them.
struct ORVANE_API PortSumCap {
  explicit PortSumCap(xmlNode* /*ignored*/ = nullptr) {}
  void Parse(xmlNode* /*ignored*/) {}

  bool present = false;  ///< No reader sets it.
};

/// What a switch reports of one port's state; present when that includes packet counters.
struct ORVANE_API PortStateCap {
  explicit PortStateCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  PortSumCap portSum;
};

/// The port states that a switch can report.
struct ORVANE_API SwitchesWorkStateCap {
  explicit SwitchesWorkStateCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Success leaves `error` as it was.
  static bool getSwitchesWorkStateCapbility(SwitchesWorkStateCap& out, unsigned int& error,
                                            int userId);

  bool present = false;  ///< No reader sets it.
  std::vector<PortStateCap> portStateList;
};

/// The limits of a search for port states.
struct ORVANE_API SwitchesWorkStateSearchCap {
  explicit SwitchesWorkStateSearchCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Success leaves `error` as it was.
  static bool getSwitchesWorkStateSearchAbility(SwitchesWorkStateSearchCap& out,
                                                unsigned int& error, int userId);

  bool present = false;
  MinMaxElement searchID;
  int maxMatchResults = 0;
  int searchResultsPosition = 0;
};

/// The settings of one port that can be changed.
struct ORVANE_API SwitchPortBasicCap {
  explicit SwitchPortBasicCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  OptElement<bool> enabled;
  OptElement<std::string> speed;
  OptElement<std::string> portMode;
  OptElement<bool> flowCtrlEnabled;
  OptElement<bool> poeEnabled;
  OptElement<bool> priorVlaue;  ///< Devices spell it so.
};

/// The settings that can be changed on each port of a switch.
struct ORVANE_API SwitchPortBasicListCap {
  explicit SwitchPortBasicListCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Success leaves `error` as it was.
  static bool getSwitchPortBasicListAbility(SwitchPortBasicListCap& out, unsigned int& error,
                                            int userId);

  bool present = false;  ///< No reader sets it.
  std::vector<SwitchPortBasicCap> portBasic;
};

}  // namespace Orvane
