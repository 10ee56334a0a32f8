#pragma once

// Power over Ethernet, for a whole switch and port by port.

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::POE::POEPowerCfg {

/// The power that a switch supplies.
struct ORVANE_API PowerData : protocol::Model {
  explicit PowerData(cJSON* object = nullptr) { Parse(object); }

  float power = 0;
  float maxPower = 0;
  float day7PeakPower = 0;  ///< The peak of the last seven days.

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::POE::POEPowerCfg

namespace Orvane::POE::SearchPortPoeInfo {

/// A request for a page of PoE states.
struct ORVANE_API SearchIDData : SizeFirstRequestModel {
  using SizeFirstRequestModel::SizeFirstRequestModel;
};

/// The PoE state of one port.
struct ORVANE_API PortPoeInfo : protocol::Model {
  explicit PortPoeInfo(cJSON* object = nullptr) { Parse(object); }

  int portID = 0;
  std::string portName;
  bool enabled = false;
  float poePower = 0;
  float fullPower = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of PoE states.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<PortPoeInfo> portPoeInfoList;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::POE::SearchPortPoeInfo
