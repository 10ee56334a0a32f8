#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The region setting of a wireless bridge.
struct ORVANE_API CBridgeRegion {
  explicit CBridgeRegion(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  xmlNode* CreateXmlNodePtr() const;
  std::string createXml() const;

  static bool GetBridgeRegion(CBridgeRegion& out, unsigned int& error, int userId);

  bool present = false;
  std::string region;
  bool wifiEnhancementEnabled = false;
  int countryID = -1;
};

/// A bridge's verdict on a new region setting.
struct ORVANE_API CBridgeRegionRes {
  explicit CBridgeRegionRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string requestURL;
  int statusCode = 0;
  std::string statusString;
  std::string subStatusCode;
};

/// A region and channel that can be set by hand.
struct ORVANE_API CWifiManualChannel {
  explicit CWifiManualChannel(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::string region;
  std::string channel;
};

/// All regions and channels that can be set by hand.
struct ORVANE_API CWifiManualChannelList {
  explicit CWifiManualChannelList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<CWifiManualChannel> wifiManualChannel;
};

/// The region settings that a wireless bridge accepts.
struct ORVANE_API CBridgeRegionCapabilities {
  explicit CBridgeRegionCapabilities(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetBridgeRegionCapabilities(CBridgeRegionCapabilities& out, unsigned int& error,
                                          int userId);

  bool present = false;
  bool wifiAutoChannel = false;
  bool supportWifiEnhancement = false;
  bool supportRegion = false;
  CWifiManualChannelList wifiManualChannelList;
  OptElement<int> countryID;
};

}  // namespace Orvane
