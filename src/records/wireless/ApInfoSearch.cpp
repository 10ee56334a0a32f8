#include "Orvane/records/wireless/ApInfoSearch.h"

#include "records/wireless/Controller.h"

namespace Orvane {
namespace {

void ReadRadio(json::Reader radio, rfInfo& out) {
  radio.With(json::kIfPresent)
      .Read("bandFlag", out.bandFlag)
      .Read("txPower", out.txPower)
      .Read("channel", out.channel)
      .Read("currentChannel", out.currentChannel)
      .Read("currentBandWidth", out.currentBandWidth, json::kIfTyped)
      .Read("currentChanInterference", out.currentChanInterference)
      .Read("noise", out.noise)
      .Read("clientNum", out.clientNum)
      .Read("clientNumLimit", out.clientNumLimit, controller::ReadClamped)
      .Read("txPowerType", out.txPowerType)
      .Read("txPowerLevel", out.txPowerLevel)
      .Read("chanTxUsage", out.chanTxUsage)
      .Read("chanRxUsage", out.chanRxUsage);
}

void ReadAccessPoint(json::Reader point, ApInfo& out) {
  point.With(json::kIfPresent)
      .Read("apName", out.apName)
      .Read("APGroupName", out.APGroupName)
      .Read("apModel", out.apModel)
      .Read("apMac", out.apMac)
      .Read("apIp", out.apIp)
      .Read("apSeqNum", out.apSeqNum)
      .Read("apOpCode", out.apOpCode)
      .Read("softwareVersion", out.softwareVersion)
      .Read("apStatus", out.apStatus)
      .Read("apUpTime", out.apUpTime)
      .Read("cpuUtilization", out.cpuUtilization)
      .Read("memoryUsage", out.memoryUsage)
      .Each("rfInfo", out.rfList, ReadRadio, json::kKeepFailed);
}

void ReadAccessPoints(json::Reader list, ApInfoList& out) {
  list.Each("ApInfo", out.apList, ReadAccessPoint, json::kKeepFailed);
}

}  // namespace

void rfInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadRadio, json::kStopAtNullRoot);
}

void ApInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadAccessPoint, json::kStopAtNullRoot);
}

void ApInfoList::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadAccessPoints, json::kStopAtNullRoot);
}

std::string ApInfoSearchCond::Make() const { return json::MatchRequest("ApInfoSearchCond", *this); }

void ApInfoSearchResult::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader page = root["ApInfoSearchRes"];
    if (!page.IsPresent()) return;
    json::ReadMatchPage(page, *this).Read("ApInfoList", apInfoList, ReadAccessPoints);
  });
}

}  // namespace Orvane
