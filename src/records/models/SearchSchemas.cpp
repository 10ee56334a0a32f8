#include "Orvane/records/models/SearchSchemas.h"

#include "core/Members.h"

namespace Orvane::Ability::LLDPMange::SearchLLDPNeighbor {

void Properties::ListMembers(protocol::Members& members) {
  members.Add("searchID", searchID)
      .Add("searchResultPosition", searchResultPosition)
      .Add("maxResults", maxResults);
}

void TypeData::ListMembers(protocol::Members& members) {
  RequestSchemaRoot::ListMembers(members);
  members.Add("properties", properties);
}

}  // namespace Orvane::Ability::LLDPMange::SearchLLDPNeighbor

namespace Orvane::Ability::POE::SearchPortPoeInfo {

void Properties::ListMembers(protocol::Members& members) {
  members.Add("searchID", searchID)
      .Add("searchResultPosition", searchResultPosition)
      .Add("maxResults", maxResults);
}

void TypeData::ListMembers(protocol::Members& members) {
  RequestSchemaRoot::ListMembers(members);
  members.Add("properties", properties);
}

}  // namespace Orvane::Ability::POE::SearchPortPoeInfo

namespace Orvane::Ability::PortMgr::SearchPortStatistics {

void Properties::ListMembers(protocol::Members& members) {
  members.Add("searchID", searchID)
      .Add("searchResultPosition", searchResultPosition)
      .Add("maxResults", maxResults)
      .Add("portID", portID)
      .Add("portName", portName);
}

void TypeData::ListMembers(protocol::Members& members) {
  RequestSchemaRoot::ListMembers(members);
  members.Add("properties", properties);
}

}  // namespace Orvane::Ability::PortMgr::SearchPortStatistics
