#pragma once

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::PortMgr::SearchTopology {

/// A request for a page of the topology around a switch.
struct ORVANE_API SearchIDData : PagedRequestModel {
  using PagedRequestModel::PagedRequestModel;
};

/// A device that a switch has discovered.
struct ORVANE_API D : protocol::Model {
  explicit D(cJSON* object = nullptr) { Parse(object); }

  int devDiscovType = 0;
  std::string macAddr;
  std::string sn;  ///< Serial number.
  std::string ipv4Addr;
  int wembType = 0;  ///< The device type by the Wemb discovery protocol.
  std::string ver;
  std::string md;       ///< Model.
  std::string feaInfo;  ///< Features.
  std::string type;
  int netDevC = 0;  ///< Its meaning is up to the device.
  int authSta = 0;  ///< Authentication state.

 private:
  void ListMembers(protocol::Members& members) override;
};

/// One entry of the topology, with the devices found for it.
struct ORVANE_API MatchRes : protocol::Model {
  explicit MatchRes(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  std::string name;
  std::vector<D> devLs;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of the topology around a switch.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<MatchRes> matchResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::SearchTopology
