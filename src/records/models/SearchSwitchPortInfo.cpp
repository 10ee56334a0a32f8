#include "Orvane/records/models/SearchSwitchPortInfo.h"

#include "core/Members.h"

namespace Orvane::PortMgr::SearchSwitchPortInfo {

void MatchRes::ListMembers(protocol::Members& members) {
  members.Add("ID", id)
      .Add("portName", portName)
      .Add("speed", speed)
      .Add("portVLANMode", portVLANMode)
      .Add("portType", portType)
      .Add("portAggregationMode", portAggregationMode)
      .Add("aggregationPortId", aggregationPortId)
      .Add("portDisplayId", portDisplayId)
      .Add("macAddress", macAddress);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("matchResults", matchResults);
}

}  // namespace Orvane::PortMgr::SearchSwitchPortInfo
