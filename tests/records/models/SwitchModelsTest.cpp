#include <functional>

#include "Orvane/records/models/GetSlotPanelStatus.h"
#include "Orvane/records/models/PoePower.h"
#include "Orvane/records/models/PortSecurityZolt.h"
#include "Orvane/records/models/PortStatistics.h"
#include "Orvane/records/models/SearchLLDPNeighbor.h"
#include "Orvane/records/models/SearchPortStatus.h"
#include "Orvane/records/models/SearchSlotPanelStatus.h"
#include "Orvane/records/models/SearchSwitchPortInfo.h"
#include "Orvane/records/models/SearchTopology.h"
#include "RoundTrip.h"

namespace Orvane {
namespace {

namespace slots = PortMgr::SearchSlotPanelStatus;

std::string PageOf(const std::string& result, const std::string& listKey = "matchResults") {
  return R"({"responseStatus": "MORE", "numOfMatches": 2, "totalMatches": 9, ")" + listKey +
         "\": [" + result + "]}";
}

TEST(PagedSearchModels, RequestsKeepTheKeyOrderOfTheirFamily) {
  const char* positionFirst = R"({"searchID": "s-1", "searchResultPosition": 20, "maxResults": 5})";
  EXPECT_EQ(RoundTrip<LLDPMange::SearchLLDPNeighbor::SearchIDData>(positionFirst).maxResults, 5);
  RoundTrip<PortMgr::SearchPortStatistics::SearchIDData>(positionFirst);
  RoundTrip<PortMgr::SearchSwitchPortInfo::SearchIDData>(positionFirst);
  RoundTrip<PortMgr::SearchTopology::SearchIDData>(positionFirst);

  const char* sizeFirst = R"({"searchID": "s-1", "maxResults": 5, "searchResultPosition": 20})";
  EXPECT_EQ(RoundTrip<POE::SearchPortPoeInfo::SearchIDData>(sizeFirst).maxResults, 5);
  RoundTrip<PortMgr::SearchPortStatus::SearchIDData>(sizeFirst);
}

/// Whether a request holds the page's size before its position, as a caller that relies on the
/// layout of the record sees it.
template <class Request>
bool HoldsTheSizeFirst() {
  const Request request;
  return std::less<const void*>()(&request.maxResults, &request.searchResultPosition);
}

TEST(PagedSearchModels, RequestsHoldTheirMembersInTheKeyOrderOfTheirFamily) {
  EXPECT_FALSE(HoldsTheSizeFirst<LLDPMange::SearchLLDPNeighbor::SearchIDData>());
  EXPECT_FALSE(HoldsTheSizeFirst<PortMgr::SearchPortStatistics::SearchIDData>());
  EXPECT_FALSE(HoldsTheSizeFirst<slots::SearchIDData>());
  EXPECT_FALSE(HoldsTheSizeFirst<PortMgr::SearchSwitchPortInfo::SearchIDData>());
  EXPECT_FALSE(HoldsTheSizeFirst<PortMgr::SearchTopology::SearchIDData>());

  EXPECT_TRUE(HoldsTheSizeFirst<POE::SearchPortPoeInfo::SearchIDData>());
  EXPECT_TRUE(HoldsTheSizeFirst<PortMgr::SearchPortStatus::SearchIDData>());
}

TEST(PagedSearchModels, APageKeepsItsHeadButNotItsResults) {
  auto page =
      ModelOf<PortMgr::SearchTopology::ResponseStatusData>(PageOf(R"({"ID": 1}, 7, {"ID": 3})"));
  ASSERT_EQ(page.matchResults.size(), 3U);
  EXPECT_EQ(page.matchResults[1].id, 0);
  EXPECT_EQ(page.matchResults[2].id, 3);

  page.Parse(CJsonFixture("{}").Tree());
  EXPECT_EQ(page.numOfMatches, 2);
  EXPECT_EQ(page.totalMatches, 9);
  EXPECT_TRUE(page.matchResults.empty());
}

TEST(SwitchModels, NeighboursAndTopology) {
  RoundTrip<LLDPMange::SearchLLDPNeighbor::ResponseStatusData>(PageOf(R"({
    "portAddress": "ge1", "portAgentMode": "bridge", "systemName": "hall", "chassisIDType": "mac",
    "chassisID": "00:00:5e:00:53:01", "neighborhoodPortID": "ge7",
    "neighborhoodPortIDType": "name"})"));

  const auto page = RoundTrip<PortMgr::SearchTopology::ResponseStatusData>(PageOf(R"({
    "ID": 1, "name": "ge1", "devLs": [{"devDiscovType": 2, "macAddr": "00:00:5e:00:53:02",
      "sn": "A17", "ipv4Addr": "192.0.2.7", "WembType": 3, "ver": "1.4", "md": "Dome",
      "feaInfo": "poe", "type": "camera", "netDevC": 4, "authSta": 5}]})"));
  EXPECT_EQ(page.matchResults.at(0).devLs.at(0).wembType, 3);
}

TEST(SwitchModels, PortSecurityAndConfiguration) {
  namespace security = NetworkSecurityProtection::PortSecurityZolt;
  RoundTrip<security::EnabledData>(R"({"enabled": true, "portSecurityType": "mac"})");
  RoundTrip<security::PortSecurityInfo>(
      R"({"portNo": 3, "portName": "ge3", "securityLevel": "high", "enabled": true})");
  RoundTrip<PortMgr::SearchSwitchPortInfo::ResponseStatusData>(PageOf(R"({
    "ID": 1, "portName": "ge1", "speed": "1000", "portVLANMode": "trunk", "portType": "copper",
    "portAggregationMode": "static", "aggregationPortId": 2, "portDisplayId": 3,
    "macAddress": "00:00:5e:00:53:01"})"));
}

TEST(SwitchModels, PoePowerIsHeldInSinglePrecision) {
  RoundTrip<POE::POEPowerCfg::PowerData>(
      R"({"power": 1.5, "maxPower": 9.5, "day7PeakPower": 4.5})");
  RoundTrip<POE::SearchPortPoeInfo::ResponseStatusData>(PageOf(
      R"({"portID": 1, "portName": "ge1", "enabled": true, "poePower": 2.5, "fullPower": 30.5})",
      "portPoeInfoList"));
  EXPECT_EQ(ModelOf<POE::POEPowerCfg::PowerData>(R"({"power": 15.4})").power, 15.4F);
}

TEST(SwitchModels, PortStatisticsKeepLongCountersAndWriteTheIdFirst) {
  RoundTrip<PortMgr::ResetPortStatistics::PortIDData>(R"({"portID": 3, "portName": "ge3"})");
  const auto page = RoundTrip<PortMgr::SearchPortStatistics::ResponseStatusData>(PageOf(R"({
    "ID": 3, "lnkSta": 1, "portName": "ge3", "sendBytes": "99999999999999999999",
    "sendBytesSpeed": 1.1, "sendPackets": "12", "sendPeakSpeed": 2.1, "recvBytes": "13",
    "recvBytesSpeed": 3.1, "recvPackets": "14", "recvPeakSpeed": 4.1, "inBandwidthRatio": 5.1,
    "outBandwidthRatio": 6.1, "inUniCast": "15", "outUniCast": "16", "inMultiCast": "17",
    "outMultiCast": "18", "inBroadCast": "19", "outBroadCast": "20", "txUseR": 21, "rxUseR": 22,
    "speed": 1000})"));
  EXPECT_EQ(page.matchResults.at(0).id, 3);
}

TEST(SwitchModels, PortStatus) {
  const auto page = RoundTrip<PortMgr::SearchPortStatus::ResponseStatusData>(PageOf(R"({
    "ID": 1, "name": "ge1", "class": 2, "en": 3, "lnkSta": 4, "lnkMode": 5, "typ": 6, "netSta": 7,
    "rate": 8, "dx": 9, "flowCtrlEn": 10, "optInt": 11,
    "stats": {"txB": 12, "txS": 1.5, "txPkt": 13, "txPktS": 2.5, "rxB": 14, "rxS": 3.5, "rxPkt": 15,
      "rxPktS": 4.5, "txUseR": 5.5, "rxUseR": 6.5, "netDly": 16, "pktLossR": 7.5},
    "poePow": 8.5, "sta": 17, "ANEn": 18, "aggrSta": {"en": 19, "ID": 20}, "speed": 21})"));

  auto port = page.matchResults.at(0);
  port.Parse(CJsonFixture(R"({"stats": {"txB": 5}})").Tree());
  EXPECT_EQ(port.stats.txB, 5);
  EXPECT_EQ(port.stats.rxB, 14) << "a nested model is not reset";

  const PortMgr::SearchPortStatus::MatchRes blank;
  EXPECT_EQ(
      List(blank.lnkMode, blank.typ, blank.rate, blank.dx, blank.flowCtrlEn, blank.sta, blank.anEn),
      std::vector(7, -1));
}

TEST(SwitchModels, PanelLayouts) {
  RoundTrip<PortMgr::GetSlotPanelStatus::GroupIDData>(R"({"groupID": 2, "slotID": 5})");
  RoundTrip<PortMgr::GetSlotPanelStatus::PanelInfoData>(R"({"panelInfo": [
    {"slowID": 1, "row": 2, "column": 3, "gridInfo": [{"row": 4, "column": 5, "elementInfo": [
      {"elementType": "port", "portPhyType": "fibre", "portID": 6, "portDisplayID": "G6"}]}]}]})");
  RoundTrip<slots::ResponseStatusData>(PageOf(R"({"ID": 1, "row": 2, "col": 3, "gridInfo": [
    {"row": 4, "col": 5, "eleInfo": [
      {"eleTyp": 6, "pPhyTyp": 7, "pID": 8, "pDispID": "G8", "portDirection": "up"}],
     "panelPortSpacing": 9}]})"));
}

TEST(SwitchModels, APanelSearchReadsItsSlotButNeverWritesIt) {
  const char* document = R"({"searchID": "s", "groupID": 2, "slotID": 5})";
  const auto request = ModelOf<slots::SearchIDData>(document);
  SurvivesDamage<slots::SearchIDData>(document);

  EXPECT_EQ(request.groupID, 2);
  EXPECT_EQ(request.slotID, 5);
  EXPECT_EQ(Printed(request.CJSONPtr()),
            R"({"searchID":"s","searchResultPosition":0,"maxResults":0})");
}

TEST(SwitchModels, ASlotStandsInsideItsWrapper) {
  const auto list = RoundTrip<slots::SwitchSlotInfolList>(R"({"switchSlotInfolList": [
    {"switchSlotInfo": {"slotID": 1, "boardStat": "online", "model": "B24"}}]})");
  EXPECT_EQ(list.switchSlotInfolList.at(0).parsedKeys,
            (Keys{"switchSlotInfo", "slotID", "boardStat", "model"}));

  const auto unwrapped = ModelOf<slots::SwitchSlotInfo>(R"({"slotID": 1})");
  EXPECT_EQ(unwrapped.slotID, 0);
  EXPECT_TRUE(unwrapped.parsedKeys.empty());
}

TEST(SwitchModels, NumbersKeepThePrecisionOfTheirMember) {
  const struct {
    std::string (*kinds)();
    std::string expected;
  } cases[] = {
      {NumberKinds<PortMgr::SearchPortStatistics::MatchRes>,
       "sendBytesSpeed=double sendPeakSpeed=double recvBytesSpeed=double recvPeakSpeed=double "
       "inBandwidthRatio=double outBandwidthRatio=double "},
      {NumberKinds<PortMgr::SearchPortStatus::MatchRes>,
       "stats.txS=float stats.txPktS=float stats.rxS=float stats.rxPktS=float stats.txUseR=float "
       "stats.rxUseR=float stats.pktLossR=float poePow=float "},
      {NumberKinds<POE::POEPowerCfg::PowerData>, "power=float maxPower=float day7PeakPower=float "},
      {NumberKinds<POE::SearchPortPoeInfo::PortPoeInfo>, "poePower=float fullPower=float "},
      {NumberKinds<POE::SearchPortPoeInfo::SearchIDData>, ""},
      {NumberKinds<PortMgr::ResetPortStatistics::PortIDData>, ""},
      {NumberKinds<PortMgr::SearchSwitchPortInfo::MatchRes>, ""},
      {NumberKinds<PortMgr::SearchTopology::D>, ""},
      {NumberKinds<PortMgr::GetSlotPanelStatus::Element>, ""},
      {NumberKinds<PortMgr::GetSlotPanelStatus::Panel>, ""},
      {NumberKinds<slots::Ele>, ""},
      {NumberKinds<slots::Grid>, ""},
      {NumberKinds<slots::SwitchSlotInfo>, ""},
      {NumberKinds<NetworkSecurityProtection::PortSecurityZolt::PortSecurityInfo>, ""},
  };
  for (const auto& [kinds, expected] : cases) EXPECT_EQ(kinds(), expected);
}

}  // namespace
}  // namespace Orvane
