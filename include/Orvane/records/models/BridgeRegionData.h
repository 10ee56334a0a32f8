#pragma once

#include <vector>

#include "Orvane/core/Model.h"

namespace Orvane::DynamicCapability::BridgeRegion {

/// The country that a wireless bridge is set to.
struct ORVANE_API BridgeRegionData : protocol::Model {
  explicit BridgeRegionData(cJSON* object = nullptr) { Parse(object); }

  int countryID = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The countries that a bridge can be set to, out of the schema of that setting.
struct ORVANE_API BridgeRegionCapabilityData : protocol::Model {
  explicit BridgeRegionCapabilityData(cJSON* object = nullptr) { Parse(object); }
  /// Unlike other models, appends to the list and notes no keys.
  void Parse(cJSON* object) override;

  std::vector<int> countryIDs;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::DynamicCapability::BridgeRegion
