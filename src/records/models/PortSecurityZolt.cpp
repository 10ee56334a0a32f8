#include "Orvane/records/models/PortSecurityZolt.h"

#include "core/Members.h"

namespace Orvane::NetworkSecurityProtection::PortSecurityZolt {

void EnabledData::ListMembers(protocol::Members& members) {
  members.Add("enabled", enabled).Add("portSecurityType", portSecurityType);
}

void PortSecurityInfo::ListMembers(protocol::Members& members) {
  members.Add("portNo", portNo)
      .Add("portName", portName)
      .Add("securityLevel", securityLevel)
      .Add("enabled", enabled);
}

}  // namespace Orvane::NetworkSecurityProtection::PortSecurityZolt
