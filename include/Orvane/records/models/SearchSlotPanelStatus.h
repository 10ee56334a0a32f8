#pragma once

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::PortMgr::SearchSlotPanelStatus {

/// A request for a page of panels.
struct ORVANE_API SearchIDData : PagedRequestModel {
  explicit SearchIDData(cJSON* object = nullptr) { Parse(object); }

  int groupID = 0;  ///< Read, but never written.
  int slotID = 0;   ///< Read, but never written.

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A port or other thing that a cell shows.
struct ORVANE_API Ele : protocol::Model {
  explicit Ele(cJSON* object = nullptr) { Parse(object); }

  int eleTyp = 0;
  int pPhyTyp = 0;      ///< The port's physical type.
  int pID = 0;          ///< The port's number.
  std::string pDispID;  ///< The label under which the port is shown.
  std::string portDirection;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// One cell of a panel.
struct ORVANE_API Grid : protocol::Model {
  explicit Grid(cJSON* object = nullptr) { Parse(object); }

  int row = 0;
  int col = 0;
  std::vector<Ele> eleInfo;
  int panelPortSpacing = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The layout of one panel.
struct ORVANE_API MatchRes : protocol::Model {
  explicit MatchRes(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  int row = 0;
  int col = 0;
  std::vector<Grid> gridInfo;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of panels.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<MatchRes> matchResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The board in one slot.
struct ORVANE_API SwitchSlotInfo : protocol::Model {
  explicit SwitchSlotInfo(cJSON* object = nullptr) { Parse(object); }

  int slotID = 0;
  std::string boardStat;
  std::string model;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The boards in the slots of a switch.
struct ORVANE_API SwitchSlotInfolList : protocol::Model {
  explicit SwitchSlotInfolList(cJSON* object = nullptr) { Parse(object); }

  // The client's own; no key belongs to these three.
  std::string spareText;
  int firstSpareNumber = 0;
  int secondSpareNumber = 0;

  std::vector<SwitchSlotInfo> switchSlotInfolList;  ///< Devices spell the key this way.

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::SearchSlotPanelStatus
