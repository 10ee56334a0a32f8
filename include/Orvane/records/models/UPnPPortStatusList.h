#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Model.h"

namespace Orvane::UPnPMgr::GetUPnPPortStatusList {

/// One port mapping.
struct ORVANE_API PortStatus : protocol::Model {
  explicit PortStatus(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  bool enabled = false;
  std::string internalIpV4Address;
  std::string internalPort;  ///< A text, unlike the external port.
  int internalPortID = 0;
  int externalPort = 0;
  std::string upnpPortStatus;
  std::string protocolType;
  std::string applicationDescription;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// Whether UPnP is on, and a device's port mappings.
struct ORVANE_API EnabledData : protocol::Model {
  explicit EnabledData(cJSON* object = nullptr) { Parse(object); }

  bool enabled = false;
  std::vector<PortStatus> portStatusList;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::UPnPMgr::GetUPnPPortStatusList
