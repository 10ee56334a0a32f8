#include "Orvane/records/models/PortStatistics.h"

#include "core/Members.h"

namespace Orvane::PortMgr::ResetPortStatistics {

void PortIDData::ListMembers(protocol::Members& members) {
  members.Add("portID", portID).Add("portName", portName);
}

}  // namespace Orvane::PortMgr::ResetPortStatistics

namespace Orvane::PortMgr::SearchPortStatistics {

void MatchRes::ListMembers(protocol::Members& members) {
  // Read as declared, but written with the port number first.
  members.AddReadOnly("lnkSta", lnkSta)
      .Add("ID", id)
      .AddWriteOnly("lnkSta", lnkSta)
      .Add("portName", portName)
      .Add("sendBytes", sendBytes)
      .Add("sendBytesSpeed", sendBytesSpeed)
      .Add("sendPackets", sendPackets)
      .Add("sendPeakSpeed", sendPeakSpeed)
      .Add("recvBytes", recvBytes)
      .Add("recvBytesSpeed", recvBytesSpeed)
      .Add("recvPackets", recvPackets)
      .Add("recvPeakSpeed", recvPeakSpeed)
      .Add("inBandwidthRatio", inBandwidthRatio)
      .Add("outBandwidthRatio", outBandwidthRatio)
      .Add("inUniCast", inUniCast)
      .Add("outUniCast", outUniCast)
      .Add("inMultiCast", inMultiCast)
      .Add("outMultiCast", outMultiCast)
      .Add("inBroadCast", inBroadCast)
      .Add("outBroadCast", outBroadCast)
      .Add("txUseR", txUseR)
      .Add("rxUseR", rxUseR)
      .Add("speed", speed);
}

void ResponseStatusData::ListMembers(protocol::Members& members) {
  PagedReplyModel::ListMembers(members);
  members.Add("matchResults", matchResults);
}

}  // namespace Orvane::PortMgr::SearchPortStatistics
