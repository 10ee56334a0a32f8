#include "Orvane/records/models/BridgeRegionData.h"

#include "core/Members.h"
#include "core/Reading.h"

namespace Orvane::DynamicCapability::BridgeRegion {

void BridgeRegionData::ListMembers(protocol::Members& members) {
  members.Add("countryID", countryID);
}

void BridgeRegionCapabilityData::Parse(cJSON* object) {
  if (object == nullptr) return;
  // Each reading adds its countries to those of the readings before.
  ReadToEnd([&] {
    BridgeRegionCapabilityData found;
    found.ReadMembers(object);
    countryIDs.insert(countryIDs.end(), found.countryIDs.begin(), found.countryIDs.end());
  });
}

void BridgeRegionCapabilityData::ListMembers(protocol::Members& members) {
  members.Inside("properties", [&](protocol::Members& properties) {
    properties.Inside("countryID",
                      [&](protocol::Members& country) { country.Add("enum", countryIDs); });
  });
}

}  // namespace Orvane::DynamicCapability::BridgeRegion
