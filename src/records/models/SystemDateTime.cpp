#include "Orvane/records/models/SystemDateTime.h"

#include "core/Members.h"

namespace Orvane::TimeMgr::SystemDateTime {

void NTPServer::ListMembers(protocol::Members& members) {
  members.Add("addressingFormatType", addressingFormatType)
      .Add("hostName", hostName)
      .Add("ipV4Address", ipV4Address)
      .Add("ipV6Address", ipV6Address)
      .Add("portNo", portNo)
      .Add("synchronizeInterval", synchronizeInterval)
      .Add("GB28181PlatformNo", gb28181PlatformNo);
}

void Satellite::ListMembers(protocol::Members& members) {
  members.Add("synchronizeInterval", synchronizeInterval);
}

void DateTimeTypeData::ListMembers(protocol::Members& members) {
  members.Add("dateTimeType", dateTimeType)
      .Add("time", time)
      .Add("NTPServer", ntpServer)
      .Add("satellite", satellite);
}

}  // namespace Orvane::TimeMgr::SystemDateTime
