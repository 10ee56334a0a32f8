#include "Orvane/records/models/SearchSlotPanelStatus.h"

#include "core/Members.h"

namespace Orvane::PortMgr::SearchSlotPanelStatus {

void SearchIDData::ListMembers(protocol::Members& members) {
  PagedRequestModel::ListMembers(members);
  members.AddReadOnly("groupID", groupID).AddReadOnly("slotID", slotID);
}

void Ele::ListMembers(protocol::Members& members) {
  members.Add("eleTyp", eleTyp)
      .Add("pPhyTyp", pPhyTyp)
      .Add("pID", pID)
      .Add("pDispID", pDispID)
      .Add("portDirection", portDirection);
}

void Grid::ListMembers(protocol::Members& members) {
  members.Add("row", row)
      .Add("col", col)
      .Add("eleInfo", eleInfo)
      .Add("panelPortSpacing", panelPortSpacing);
}

void MatchRes::ListMembers(protocol::Members& members) {
  members.Add("ID", id).Add("row", row).Add("col", col).Add("gridInfo", gridInfo);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("matchResults", matchResults);
}

void SwitchSlotInfo::ListMembers(protocol::Members& members) {
  members.Inside("switchSlotInfo", [&](protocol::Members& slot) {
    slot.Add("slotID", slotID).Add("boardStat", boardStat).Add("model", model);
  });
}

void SwitchSlotInfolList::ListMembers(protocol::Members& members) {
  members.Add("switchSlotInfolList", switchSlotInfolList);
}

}  // namespace Orvane::PortMgr::SearchSlotPanelStatus
