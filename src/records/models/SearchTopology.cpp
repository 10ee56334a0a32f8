#include "Orvane/records/models/SearchTopology.h"

#include "core/Members.h"

namespace Orvane::PortMgr::SearchTopology {

void D::ListMembers(protocol::Members& members) {
  members.Add("devDiscovType", devDiscovType)
      .Add("macAddr", macAddr)
      .Add("sn", sn)
      .Add("ipv4Addr", ipv4Addr)
      .Add("WembType", wembType)
      .Add("ver", ver)
      .Add("md", md)
      .Add("feaInfo", feaInfo)
      .Add("type", type)
      .Add("netDevC", netDevC)
      .Add("authSta", authSta);
}

void MatchRes::ListMembers(protocol::Members& members) {
  members.Add("ID", id).Add("name", name).Add("devLs", devLs);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("matchResults", matchResults);
}

}  // namespace Orvane::PortMgr::SearchTopology
