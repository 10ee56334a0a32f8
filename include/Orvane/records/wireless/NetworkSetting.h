#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The certificates that a wireless login accepts.
struct ORVANE_API Certificate {
  explicit Certificate(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement certtype;
  RangeElement fileType;
};

/// What a wireless login by EAP-TTLS accepts.
struct ORVANE_API EAP_TTLS {
  explicit EAP_TTLS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement eapolVersion;
  RangeElement interAuthType;
  MinMaxElement anonyIdentityLength;
  MinMaxElement userNameLength;
  MinMaxElement passwordLength;
  Certificate certificate;
};

/// What a wireless login by PEAP accepts.
struct ORVANE_API EAP_PEAP {
  explicit EAP_PEAP(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement eapolVersion;
  RangeElement interAuthType;
  RangeElement peapVersion;
  RangeElement peapLabel;
  MinMaxElement anonyIdentityLength;
  MinMaxElement userNameLength;
  Certificate certificate;
};

/// What a wireless login by EAP-TLS accepts.
struct ORVANE_API EAP_TLS {
  explicit EAP_TLS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement eapolVersion;
  MinMaxElement identityLength;
  MinMaxElement privateKeyPswdLength;
  Certificate certificate;
};

/// What WEP accepts.
struct ORVANE_API WEP {
  explicit WEP(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement authenticationType;
  RangeElement wepKeyLength;
  RangeElement wepKeyType;
};

/// What WPA with a pre-shared key accepts.
struct ORVANE_API WPA_PSK {
  explicit WPA_PSK(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement wpaKeyLength;
  RangeElement wpaEncryptType;
};

/// What WPA with an authentication server accepts.
struct ORVANE_API WPA_enterprise {
  explicit WPA_enterprise(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement wpaEncryptType;
  RangeElement authType;
  EAP_TTLS eapTtls;
  EAP_PEAP eapPeap;
  EAP_TLS eapTls;
};

/// The ways in which a wireless network can be secured.
struct ORVANE_API SecurityMode {
  explicit SecurityMode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<int> range;  ///< The modes on offer.
  WEP wep;
  WPA_PSK wpaPsk;
  WPA_PSK secondWpaPsk;  ///< Read from the same element as `wpaPsk`.
  WPA_enterprise wpaEnterprise;
  WPA_enterprise secondWpaEnterprise;  ///< Read from the same element as `wpaEnterprise`.
};

/// How a device can join a wireless network.
struct ORVANE_API WirelessSetting {
  explicit WirelessSetting(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement interfaceMode;
  RangeElement networkMode;
  SecurityMode securityMode;
};

/// How a device can join a wireless network by WPS.
struct ORVANE_API WPS {
  explicit WPS(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  RangeElement enabled;
  RangeElement wpsConnect;
};

/// The wireless settings that a device accepts.
struct ORVANE_API NetworkSetting {
  explicit NetworkSetting(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetNetworkSetting(NetworkSetting& out, unsigned int& error, int userId);

  bool present = false;
  WirelessSetting wirelessSetting;
  WPS wps;
};

}  // namespace Orvane
