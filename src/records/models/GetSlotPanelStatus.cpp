#include "Orvane/records/models/GetSlotPanelStatus.h"

#include "core/Members.h"

namespace Orvane::PortMgr::GetSlotPanelStatus {

void GroupIDData::ListMembers(protocol::Members& members) {
  members.Add("groupID", groupID).Add("slotID", slotID);
}

void Element::ListMembers(protocol::Members& members) {
  members.Add("elementType", elementType)
      .Add("portPhyType", portPhyType)
      .Add("portID", portID)
      .Add("portDisplayID", portDisplayID);
}

void Grid::ListMembers(protocol::Members& members) {
  members.Add("row", row).Add("column", column).Add("elementInfo", elementInfo);
}

void Panel::ListMembers(protocol::Members& members) {
  members.Add("slowID", slowID).Add("row", row).Add("column", column).Add("gridInfo", gridInfo);
}

void PanelInfoData::ListMembers(protocol::Members& members) { members.Add("panelInfo", panelInfo); }

}  // namespace Orvane::PortMgr::GetSlotPanelStatus
