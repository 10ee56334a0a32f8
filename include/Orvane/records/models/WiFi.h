#pragma once

// The links and the settings of a device's wireless interfaces.

#include <string>
#include <vector>

#include "Orvane/core/Model.h"

namespace Orvane::WIFIMgr::GetWiFiTransmissionStatusList {

/// A request for the links of one network card.
struct ORVANE_API NetworkCardIDData : protocol::Model {
  explicit NetworkCardIDData(cJSON* object = nullptr) { Parse(object); }

  int networkCardID = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The link to one peer. A rate or distance is -1 until the device reports it.
struct ORVANE_API WiFiTransmissionStatus : protocol::Model {
  explicit WiFiTransmissionStatus(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  std::string mac;
  std::string ipAddress;
  int signalIntensity = 0;
  int noise = 0;
  double sendRate = -1;
  double receptionRate = -1;
  double realTimeSendRate = -1;
  double realTimeRecvRate = -1;
  double linkHoldTime = 0;
  double distance = -1;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The links of a network card. Its document is a bare array.
struct ORVANE_API WiFiTransmissionStatusList : protocol::IReturnData {
  explicit WiFiTransmissionStatusList(cJSON* array = nullptr) { Parse(array); }
  void Parse(cJSON* array) override;
  cJSON* CJSONPtr() const override;

  /// Holds one default entry until a document is read; callers rely on that.
  std::vector<WiFiTransmissionStatus> links{WiFiTransmissionStatus()};
};

}  // namespace Orvane::WIFIMgr::GetWiFiTransmissionStatusList

namespace Orvane::WIFIMgr::WirelessConfigList {

/// The WPA settings of an interface.
struct ORVANE_API WPA : protocol::Model {
  explicit WPA(cJSON* object = nullptr) { Parse(object); }

  std::string algorithmType;
  std::string sharedKey;
  int wpaKeyLength = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// How an interface is secured.
struct ORVANE_API WirelessSecurity : protocol::Model {
  explicit WirelessSecurity(cJSON* object = nullptr) { Parse(object); }

  std::string securityMode;
  WPA wpa;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The radio channel of an interface.
struct ORVANE_API ChannelConfig : protocol::Model {
  explicit ChannelConfig(cJSON* object = nullptr) { Parse(object); }

  int countryID = 0;
  std::string bandwidth;
  std::string channel;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The settings of one wireless interface.
struct ORVANE_API WirelessConfig : protocol::Model {
  explicit WirelessConfig(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  bool enabled = false;
  std::string workScene;
  std::string wirelessStandardType;
  std::string ssid;
  std::string securityMode;  ///< Independent of the one in `wirelessSecurity`.
  WirelessSecurity wirelessSecurity;
  std::string password;
  std::string band;
  std::string wirelessChannel;
  ChannelConfig channelConfig;
  int baseNoise = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The settings of every wireless interface. Its document is a bare array.
struct ORVANE_API WirelessConfigListData : protocol::IReturnData {
  explicit WirelessConfigListData(cJSON* array = nullptr) { Parse(array); }
  void Parse(cJSON* array) override;
  cJSON* CJSONPtr() const override;

  /// Holds one default entry until a document is read; callers rely on that.
  std::vector<WirelessConfig> configs{WirelessConfig()};
};

}  // namespace Orvane::WIFIMgr::WirelessConfigList
