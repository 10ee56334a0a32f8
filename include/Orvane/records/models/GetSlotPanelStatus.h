#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Model.h"

namespace Orvane::PortMgr::GetSlotPanelStatus {

/// A request for the panels of one slot.
struct ORVANE_API GroupIDData : protocol::Model {
  explicit GroupIDData(cJSON* object = nullptr) { Parse(object); }

  int groupID = 0;
  int slotID = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A port or other thing that a cell shows.
struct ORVANE_API Element : protocol::Model {
  explicit Element(cJSON* object = nullptr) { Parse(object); }

  std::string elementType;
  std::string portPhyType;
  int portID = 0;
  std::string portDisplayID;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// One cell of a panel.
struct ORVANE_API Grid : protocol::Model {
  explicit Grid(cJSON* object = nullptr) { Parse(object); }

  int row = 0;
  int column = 0;
  std::vector<Element> elementInfo;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The layout of one panel.
struct ORVANE_API Panel : protocol::Model {
  explicit Panel(cJSON* object = nullptr) { Parse(object); }

  int slowID = 0;  ///< The slot number; devices spell the key this way.
  int row = 0;
  int column = 0;
  std::vector<Grid> gridInfo;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The panels of a slot.
struct ORVANE_API PanelInfoData : protocol::Model {
  explicit PanelInfoData(cJSON* object = nullptr) { Parse(object); }

  std::vector<Panel> panelInfo;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::GetSlotPanelStatus
