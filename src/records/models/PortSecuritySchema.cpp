#include "Orvane/records/models/PortSecuritySchema.h"

#include "core/Members.h"

namespace Orvane::Ability::NetworkSecurityProtection::PortSecurity {

void PortSecurityListProperties::ListMembers(protocol::Members& members) {
  members.Add("portNo", portNo)
      .Add("portName", portName)
      .Add("securityLevel", securityLevel)
      .Add("enabled", enabled);
}

void PortSecurityListItems::ListMembers(protocol::Members& members) {
  members.Add("type", type).Add("title", title).Add("properties", properties);
}

void PortSecurityList::ListMembers(protocol::Members& members) {
  members.Add("type", type)
      .Add("title", title)
      .Add("minItems", minItems)
      .Add("maxItems", maxItems)
      .Add("items", items);
}

void TypeDataProperties::ListMembers(protocol::Members& members) {
  members.Add("enabled", enabled)
      .Add("portSecurityType", portSecurityType)
      .Add("portSecurityList", portSecurityList);
}

void TypeData::ListMembers(protocol::Members& members) {
  SchemaRoot::ListMembers(members);
  members.Add("properties", properties);
}

void Dependency::ListMembers(protocol::Members& members) {
  members.Add("dependKey", dependKey).Add("condition", condition);
}

}  // namespace Orvane::Ability::NetworkSecurityProtection::PortSecurity
