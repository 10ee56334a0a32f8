#include "Orvane/records/models/WebAccess.h"

#include "core/Members.h"

namespace Orvane::HTTPAccess::HTTPAccessCfg {

void EnabledData::ListMembers(protocol::Members& members) {
  members.Add("enabled", enabled).Add("portNo", portNo).Add("connectTime", connectTime);
}

}  // namespace Orvane::HTTPAccess::HTTPAccessCfg

namespace Orvane::HTTPAccess::HTTPSAccessCfg {

void EnabledData::ListMembers(protocol::Members& members) {
  members.Add("enabled", enabled)
      .Add("redirectEnabled", redirectEnabled)
      .Add("portNo", portNo)
      .Add("connectTime", connectTime);
}

}  // namespace Orvane::HTTPAccess::HTTPSAccessCfg

namespace Orvane::InfoMgr::DeviceWebInfo {

void LocalWebProtocolTypeData::ListMembers(protocol::Members& members) {
  members.Add("localWebProtocolType", localWebProtocolType)
      .Add("isSupportClientProxyWEB", isSupportClientProxyWEB)
      .Add("isSupportIEBrowser", isSupportIEBrowser);
}

}  // namespace Orvane::InfoMgr::DeviceWebInfo
