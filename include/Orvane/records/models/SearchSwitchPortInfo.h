#pragma once

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::PortMgr::SearchSwitchPortInfo {

/// A request for a page of port configurations.
struct ORVANE_API SearchIDData : PagedRequestModel {
  using PagedRequestModel::PagedRequestModel;
};

/// The configuration of one port.
struct ORVANE_API MatchRes : protocol::Model {
  explicit MatchRes(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  std::string portName;
  std::string speed;  ///< A text here, unlike in the status and the statistics.
  std::string portVLANMode;
  std::string portType;
  std::string portAggregationMode;
  int aggregationPortId = 0;
  int portDisplayId = 0;
  std::string macAddress;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of port configurations.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<MatchRes> matchResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::SearchSwitchPortInfo
