#include "Orvane/records/models/UPnPPortStatusList.h"

#include "core/Members.h"

namespace Orvane::UPnPMgr::GetUPnPPortStatusList {

void PortStatus::ListMembers(protocol::Members& members) {
  members.Add("ID", id)
      .Add("enabled", enabled)
      .Add("internalIpV4Address", internalIpV4Address)
      .Add("internalPort", internalPort)
      .Add("internalPortID", internalPortID)
      .Add("externalPort", externalPort)
      .Add("UPnPPortStatus", upnpPortStatus)
      .Add("protocolType", protocolType)
      .Add("applicationDescription", applicationDescription);
}

void EnabledData::ListMembers(protocol::Members& members) {
  members.Add("enabled", enabled).Add("portStatusList", portStatusList);
}

}  // namespace Orvane::UPnPMgr::GetUPnPPortStatusList
