#include "Orvane/records/models/PoePower.h"

#include "core/Members.h"

namespace Orvane::POE::POEPowerCfg {

void PowerData::ListMembers(protocol::Members& members) {
  members.Add("power", power).Add("maxPower", maxPower).Add("day7PeakPower", day7PeakPower);
}

}  // namespace Orvane::POE::POEPowerCfg

namespace Orvane::POE::SearchPortPoeInfo {

void PortPoeInfo::ListMembers(protocol::Members& members) {
  members.Add("portID", portID)
      .Add("portName", portName)
      .Add("enabled", enabled)
      .Add("poePower", poePower)
      .Add("fullPower", fullPower);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("portPoeInfoList", portPoeInfoList);
}

}  // namespace Orvane::POE::SearchPortPoeInfo
