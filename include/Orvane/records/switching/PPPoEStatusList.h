#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The address of a gateway or a name server.
struct ORVANE_API IPAddress {
  explicit IPAddress(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string ipAddress;
  std::string ipv6Address;
};

/// The state of one PPPoE link.
struct ORVANE_API PPPoEStatus {
  explicit PPPoEStatus(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  std::string id;
  bool enabled = false;
  std::string ethernetIfId;
  std::string ipAddress;
  std::string subnetMask;
  std::string ipv6Address;
  std::string bitMask;
  IPAddress defaultGateway;
  IPAddress primaryDNS;
  IPAddress secondaryDNS;
  std::string networkStatus;
  std::string notConnectedType;
  int connectedTime = 0;
  std::string connectedType;
  float uPlinkRate = 0;
  float downlinkRate = 0;
};

/// The state of all PPPoE links of a device.
struct ORVANE_API PPPoEStatusList {
  explicit PPPoEStatusList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);
  void Parse(const std::string& text);

  std::vector<PPPoEStatus> pppoeStatus;
};

}  // namespace Orvane
