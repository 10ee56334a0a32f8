#include "Orvane/records/models/SearchLLDPNeighbor.h"

#include "core/Members.h"

namespace Orvane::LLDPMange::SearchLLDPNeighbor {

void MatchRes::ListMembers(protocol::Members& members) {
  members.Add("portAddress", portAddress)
      .Add("portAgentMode", portAgentMode)
      .Add("systemName", systemName)
      .Add("chassisIDType", chassisIDType)
      .Add("chassisID", chassisID)
      .Add("neighborhoodPortID", neighborhoodPortID)
      .Add("neighborhoodPortIDType", neighborhoodPortIDType);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("matchResults", matchResults);
}

}  // namespace Orvane::LLDPMange::SearchLLDPNeighbor
