#include "Orvane/records/models/SearchPortStatus.h"

#include "core/Members.h"

namespace Orvane::PortMgr::SearchPortStatus {

void Stats::ListMembers(protocol::Members& members) {
  members.Add("txB", txB)
      .Add("txS", txS)
      .Add("txPkt", txPkt)
      .Add("txPktS", txPktS)
      .Add("rxB", rxB)
      .Add("rxS", rxS)
      .Add("rxPkt", rxPkt)
      .Add("rxPktS", rxPktS)
      .Add("txUseR", txUseR)
      .Add("rxUseR", rxUseR)
      .Add("netDly", netDly)
      .Add("pktLossR", pktLossR);
}

void AggrSta::ListMembers(protocol::Members& members) { members.Add("en", en).Add("ID", id); }

void MatchRes::ListMembers(protocol::Members& members) {
  members.Add("ID", id)
      .Add("name", name)
      .Add("class", portClass)
      .Add("en", en)
      .Add("lnkSta", lnkSta)
      .Add("lnkMode", lnkMode)
      .Add("typ", typ)
      .Add("netSta", netSta)
      .Add("rate", rate)
      .Add("dx", dx)
      .Add("flowCtrlEn", flowCtrlEn)
      .Add("optInt", optInt)
      .Add("stats", stats)
      .Add("poePow", poePow)
      .Add("sta", sta)
      .Add("ANEn", anEn)
      .Add("aggrSta", aggrSta)
      .Add("speed", speed);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("matchResults", matchResults);
}

}  // namespace Orvane::PortMgr::SearchPortStatus
