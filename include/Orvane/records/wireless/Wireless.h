#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The WEP settings of a wireless interface.
struct ORVANE_API WirelessWEP {
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string authenticationType;
  int defaultTransmitKeyIndex = -1;
  int wepKeyLength = -1;
  std::vector<std::string> encryptionKeyList;
};

/// The WPA settings of a wireless interface.
struct ORVANE_API WirelessWPA {
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string algorithmType;
  std::string sharedKey;
  int wpaKeyLength = -1;
};

/// How a wireless interface is secured.
struct ORVANE_API WirelessSecurity {
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string securityMode;
  WirelessWEP wep;
  WirelessWPA wpa;
};

/// The radio channel and power of a wireless interface.
struct ORVANE_API WirelessChannelConfig {
  void Parse(xmlNode* element);
  xmlNode* CreateXmlNodePtr() const;

  std::string width;
  std::string autoWidth;
  std::string channel;
  std::string autoChannel;
  int transmitPower = -1;
  int transmitPowerRealTime = -1;
  int countryID = 0;
};

/// The settings of a wireless network interface.
struct ORVANE_API Wireless {
  explicit Wireless(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);
  xmlNode* CreateXmlNodePtr() const;

  bool enabled = false;
  std::string wirelessNetworkMode;
  std::string channel;
  std::string ssid;
  bool wmmEnabled = false;
  WirelessSecurity wirelessSecurity;
  std::string workScene;
  std::string protocol;
  std::string protocolRealTime;
  bool hideSsid = false;
  WirelessChannelConfig channelConfig;
  std::string rate;
  bool dialUpEnabled = false;
  std::string dialUpGroupNo;
  int baseNoisevalue = -1;
  bool eirpEnabled = false;  ///< Read but not written.
  int antennaGain = -1;      ///< Read but not written.
};

}  // namespace Orvane
