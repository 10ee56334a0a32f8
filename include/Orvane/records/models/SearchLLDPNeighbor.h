#pragma once

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::LLDPMange::SearchLLDPNeighbor {

/// A request for a page of LLDP neighbours.
struct ORVANE_API SearchIDData : PagedRequestModel {
  using PagedRequestModel::PagedRequestModel;
};

/// A neighbour that announced itself on a port.
struct ORVANE_API MatchRes : protocol::Model {
  explicit MatchRes(cJSON* object = nullptr) { Parse(object); }

  std::string portAddress;
  std::string portAgentMode;
  std::string systemName;
  std::string chassisIDType;
  std::string chassisID;
  std::string neighborhoodPortID;
  std::string neighborhoodPortIDType;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of LLDP neighbours.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<MatchRes> matchResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::LLDPMange::SearchLLDPNeighbor
