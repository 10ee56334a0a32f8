#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The IP versions and address lengths that a setting accepts.
struct ORVANE_API IpAddressCap {
  explicit IpAddressCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> ipVersion;
  MinMaxElement ipAddress;
  MinMaxElement ipv6Address;
};

/// What the connection data of a distributed device accept.
struct ORVANE_API DistriDevInfoCap {
  explicit DistriDevInfoCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  IpAddressCap ipAddress;
  MinMaxElement portNo;
  MinMaxElement username;
  MinMaxElement password;
};

/// What the parameters of a distributed device server accept.
struct ORVANE_API DistriDevServerParamCap {
  explicit DistriDevServerParamCap(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement id;
  IpAddressCap ipAddress;
  MinMaxElement portNo;
};

}  // namespace Orvane
