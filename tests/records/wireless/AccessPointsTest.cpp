#include "Orvane/records/wireless/APGroupBSS.h"
#include "Orvane/records/wireless/APGroupInfoList.h"
#include "Orvane/records/wireless/ApInfoSearch.h"
#include "Orvane/records/wireless/BssParaCfg.h"
#include "Orvane/records/wireless/NodeInfoList.h"
#include "Orvane/records/wireless/RfParaCfgList.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// Checks that each key sets its own flag and no other.
template <class Record>
void ExpectOwnFlags(const std::vector<std::pair<std::string, bool Record::*>>& flags) {
  for (const auto& [key, own] : flags) {
    Record record;
    record.Parse("{\"" + key + "\": true}");
    for (const auto& other : flags) EXPECT_EQ(record.*other.second, other.second == own) << key;
  }
}

TEST(AccessPoints, EachSwitchHasItsOwnKey) {
  ExpectOwnFlags<BssParaCfgInfo>({{"ssidSwitch", &BssParaCfgInfo::ssidSwitch},
                                  {"hideSsid", &BssParaCfgInfo::hideSsid},
                                  {"clientIsolationSwitch", &BssParaCfgInfo::clientIsolationSwitch},
                                  {"ssidIsolationSwitch", &BssParaCfgInfo::ssidIsolationSwitch}});
  ExpectOwnFlags<RfParaCfg>({{"rfSwitch", &RfParaCfg::rfSwitch},
                             {"apsdSwitch", &RfParaCfg::apsdSwitch},
                             {"band5gFirstSwitch", &RfParaCfg::band5gFirstSwitch},
                             {"atfSwitch", &RfParaCfg::atfSwitch}});
}

TEST(AccessPoints, AreSearchedFor) {
  EXPECT_TRUE(SameJson(APGroupBssSearchCond{"s-1", 10, 20}.Make(),
                       R"({"searchID": "s-1", "maxResults": 10, "searchResultPosition": 20})"));
  EXPECT_TRUE(SameJson(ApInfoSearchCond{"s-2", 30, 40}.Make(), R"({"ApInfoSearchCond": {
    "searchID": "s-2", "maxMatchResults": 30, "searchResultsPosition": 40}})"));
  EXPECT_TRUE(SameJson(BssParaCfgSearchCond{"lobby"}.Make(), R"({"ApInfoSearchCond": "lobby"})"));
}

TEST(APGroupBSS, ReadsAPageOfGroups) {
  constexpr char kPage[] = R"({"responseStatus": "OK", "totalMatches": 9, "numOfMatches": 2,
    "MatchResults": [5, {"APGroupName": "lobby", "BssParaCfg": [{
      "id": 7, "mac": "02:01", "freqBandFlag": 5, "ssidSwitch": true, "ssid": "guests",
      "wirelessNetworkMode": "ax", "hideSsid": true, "clientIsolationSwitch": true,
      "ssidIsolationSwitch": true, "maxClientNum": 64,
      "wirelessSecurity": {"securityMode": "WPA3"}}]}]})";
  APGroupBssSearchResult page(kPage);

  EXPECT_EQ(page.responseStatus, "OK");
  EXPECT_EQ(page.totalMatches, 9);
  EXPECT_EQ(page.numOfMatches, 2);
  EXPECT_EQ(page.MatchResults.at(1).APGroupName, "lobby");
  const APGroupBssParaCfg& network = page.MatchResults[1].BssParaCfgList.at(0);
  EXPECT_EQ(network.id, 7);
  EXPECT_EQ(network.mac, "02:01");
  EXPECT_EQ(network.freqBandFlag, 5);
  EXPECT_TRUE(network.ssidSwitch);
  EXPECT_EQ(network.ssid, "guests");
  EXPECT_EQ(network.wirelessNetworkMode, "ax");
  EXPECT_TRUE(network.hideSsid);
  EXPECT_TRUE(network.clientIsolationSwitch);
  EXPECT_TRUE(network.ssidIsolationSwitch);
  EXPECT_EQ(network.maxClientNum, 64);
  EXPECT_EQ(network.security.securityMode, "WPA3");
  page.Parse("null");
  EXPECT_EQ(page.totalMatches, 0);
  SurvivesDamage<APGroupBssSearchResult>(kPage);
}

TEST(APGroupBSS, TakesTheSecondKeyOnlyWhenTheFirstIsEmpty) {
  constexpr char kGroups[] = R"({"APGroupBSSList": [
    {"BssParaCfg": [], "BssParaCfgList": [{"id": 1}]},
    {"BssParaCfg": [{"id": 2}], "BssParaCfgList": [{"id": 3}]},
    {"BssParaCfg": "", "BssParaCfgList": [{"id": 4}]}]})";
  APGroupBSSList groups;
  groups.Parse(kGroups);

  std::vector<int> ids;
  for (const APGroupBSS& group : groups.groupList) {
    for (const APGroupBssParaCfg& network : group.BssParaCfgList) ids.push_back(network.id);
  }
  EXPECT_EQ(ids, List(1, 2));
  SurvivesDamage<APGroupBSSList>(kGroups);
}

TEST(BssParaCfg, ReadsIdentifiersAsTextAndKeepsABadNetwork) {
  constexpr char kNetworks[] = R"({"APGroupName": "lobby", "BssParaCfg": [
    {"id": 7, "hideSsid": "yes", "maxClientNum": 64},
    {"id": "b", "hideSsid": 1, "wirelessSecurity": {"securityMode": "WPA2"}}]})";
  BssParaCfg group;
  group.Parse(kNetworks);
  group.Parse(R"({"BssParaCfgList": [{}]})");

  EXPECT_EQ(group.APGroupName, "lobby");
  ASSERT_EQ(group.bssCfgList.size(), 2U);
  EXPECT_EQ(group.bssCfgList[0].id, "7");
  EXPECT_EQ(group.bssCfgList[0].maxClientNum, 0);
  EXPECT_TRUE(group.bssCfgList[1].hideSsid);
  EXPECT_FALSE(group.bssCfgList[1].ssidSwitch);
  EXPECT_EQ(group.bssCfgList[1].security.securityMode, "WPA2");
  SurvivesDamage<BssParaCfg>(kNetworks);
}

TEST(APGroupInfoList, ReadsGroupsPastBadEntries) {
  constexpr char kGroups[] = R"({"APGroupList": ["x", {"APGroupName": "lobby", "APList": [5,
    {"deviceName": "door", "model": "M1", "serialNumber": "S1", "macAddress": "02:01"}]}]})";
  APGroupInfoList groups;
  groups.Parse(kGroups);

  EXPECT_EQ(groups.APGroupList.at(1).APGroupName, "lobby");
  const APInfo& point = groups.APGroupList[1].APList.at(1);
  EXPECT_EQ(point.deviceName, "door");
  EXPECT_EQ(point.model, "M1");
  EXPECT_EQ(point.serialNumber, "S1");
  EXPECT_EQ(point.macAddress, "02:01");
  SurvivesDamage<APGroupInfoList>(kGroups);
}

TEST(ApInfoSearch, ReadsAPage) {
  constexpr char kPage[] = R"({"ApInfoSearchRes": {"searchID": "s-1", "responseStatus": "true",
    "responseStatusStrg": "MORE", "totalMatches": 9, "numOfMatches": 2,
    "ApInfoList": {"ApInfo": ["x", {
      "apName": "door", "APGroupName": "lobby", "apModel": "M1", "apMac": "02:01",
      "apIp": "192.0.2.1", "apSeqNum": "S1", "apOpCode": "C1", "softwareVersion": "1.2",
      "apStatus": "online", "apUpTime": 600, "cpuUtilization": 11, "memoryUsage": 22,
      "rfInfo": [5, {"bandFlag": 1, "txPower": 17, "channel": 6, "currentChannel": 7,
        "currentBandWidth": 40, "currentChanInterference": 3, "noise": -90, "clientNum": 4,
        "clientNumLimit": 12, "txPowerType": "auto", "txPowerLevel": "high",
        "chanTxUsage": 8, "chanRxUsage": 9}]}]}}})";
  ApInfoSearchResult page(kPage);
  page.Parse("{}");

  EXPECT_EQ(page.searchID, "s-1");
  EXPECT_EQ(page.responseStatus, "true");
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(page.totalMatches, 9);
  EXPECT_EQ(page.numOfMatches, 2);
  const ApInfo& point = page.apInfoList.apList.at(1);
  EXPECT_EQ(point.apName, "door");
  EXPECT_EQ(point.APGroupName, "lobby");
  EXPECT_EQ(point.apModel, "M1");
  EXPECT_EQ(point.apMac, "02:01");
  EXPECT_EQ(point.apIp, "192.0.2.1");
  EXPECT_EQ(point.apSeqNum, "S1");
  EXPECT_EQ(point.apOpCode, "C1");
  EXPECT_EQ(point.softwareVersion, "1.2");
  EXPECT_EQ(point.apStatus, "online");
  EXPECT_EQ(point.apUpTime, 600);
  EXPECT_EQ(point.cpuUtilization, 11);
  EXPECT_EQ(point.memoryUsage, 22);
  EXPECT_EQ(point.rfList.at(0).txPower, 20);
  const rfInfo& radio = point.rfList.at(1);
  EXPECT_EQ(radio.bandFlag, 1);
  EXPECT_EQ(radio.txPower, 17);
  EXPECT_EQ(radio.channel, 6);
  EXPECT_EQ(radio.currentChannel, 7);
  EXPECT_EQ(radio.currentBandWidth, 40);
  EXPECT_EQ(radio.currentChanInterference, 3);
  EXPECT_EQ(radio.noise, -90);
  EXPECT_EQ(radio.clientNum, 4);
  EXPECT_EQ(radio.clientNumLimit, 12);
  EXPECT_EQ(radio.txPowerType, "auto");
  EXPECT_EQ(radio.txPowerLevel, "high");
  EXPECT_EQ(radio.chanTxUsage, 8);
  EXPECT_EQ(radio.chanRxUsage, 9);
  SurvivesDamage<ApInfoSearchResult>(kPage);
}

TEST(ApInfoSearch, SkipsAnOddBandWidthAndClampsTheClientLimit) {
  rfInfo radio;
  radio.Parse(R"({"currentBandWidth": "40MHz", "clientNumLimit": 12.7})");
  EXPECT_EQ(radio.currentBandWidth, 0);
  EXPECT_EQ(radio.clientNumLimit, 12);

  radio.Parse(R"({"clientNumLimit": 1e12})");
  radio.Parse("{}");
  EXPECT_EQ(radio.clientNumLimit, 2147483647);
}

TEST(RfParaCfgList, ReadsRadiosPastABadOne) {
  constexpr char kRadios[] = R"({"RfParaCfg": [{"chanWidth": 80, "channel": "6", "rssi": -1},
    {"rfFlag": 1, "rfSwitch": true, "apsdSwitch": true, "band5gFirstSwitch": true,
     "atfSwitch": true, "country": "NZ", "networkMode": "ax", "txPowerType": "auto",
     "txPowerLevel": "high", "txPowerValue": 17, "chanWidth": "40", "channel": 6,
     "currentChannel": 7, "currentChanWidth": "20", "baseNoise": -90,
     "currentChanInterference": 3, "rssi": -50}]})";
  RfParaCfgList radios;
  radios.Parse(kRadios);

  ASSERT_EQ(radios.rfCfgList.size(), 2U);
  EXPECT_EQ(radios.rfCfgList[0].chanWidth, "80");
  EXPECT_EQ(radios.rfCfgList[0].rssi, 0);
  const RfParaCfg& radio = radios.rfCfgList[1];
  EXPECT_EQ(radio.rfFlag, 1);
  EXPECT_TRUE(radio.rfSwitch);
  EXPECT_TRUE(radio.apsdSwitch);
  EXPECT_TRUE(radio.band5gFirstSwitch);
  EXPECT_TRUE(radio.atfSwitch);
  EXPECT_EQ(radio.country, "NZ");
  EXPECT_EQ(radio.networkMode, "ax");
  EXPECT_EQ(radio.txPowerType, "auto");
  EXPECT_EQ(radio.txPowerLevel, "high");
  EXPECT_EQ(radio.txPowerValue, 17);
  EXPECT_EQ(radio.chanWidth, "40");
  EXPECT_EQ(radio.channel, 6);
  EXPECT_EQ(radio.currentChannel, 7);
  EXPECT_EQ(radio.currentChanWidth, "20");
  EXPECT_EQ(radio.baseNoise, -90);
  EXPECT_EQ(radio.currentChanInterference, 3);
  EXPECT_EQ(radio.rssi, -50);
  SurvivesDamage<RfParaCfgList>(kRadios);
}

TEST(NodeInfoList, ReadsNodesPastABadOne) {
  constexpr char kNodes[] = R"({"NodeInfoList": [{"NodeInfo": {"led": "on", "mode": "bridge"}},
    {"NodeInfo": {"serialNumber": "S1", "role": "root", "onlineStatus": "online",
      "location": "hall", "led": 1, "mode": "router", "fwVersion": "1.2", "ipAddress": "192.0.2.1",
      "ethAddressL": "02:01", "ethAddressR": "02:02", "bssidNband": "02:03", "bssidAband": "02:04",
      "assocList": [5, {"assocSn": "S2", "wl2gRssi": -40, "wl5gRssi": -60, "wired": true}]}}]})";
  NodeInfoList mesh;
  mesh.Parse(kNodes);

  ASSERT_EQ(mesh.nodeList.size(), 2U);
  EXPECT_EQ(mesh.nodeList[0].mode, "");
  const NodeInfo& node = mesh.nodeList[1];
  EXPECT_EQ(node.serialNumber, "S1");
  EXPECT_EQ(node.role, "root");
  EXPECT_EQ(node.onlineStatus, "online");
  EXPECT_EQ(node.location, "hall");
  EXPECT_EQ(node.led, 1);
  EXPECT_EQ(node.mode, "router");
  EXPECT_EQ(node.fwVersion, "1.2");
  EXPECT_EQ(node.ipAddress, "192.0.2.1");
  EXPECT_EQ(node.ethAddressL, "02:01");
  EXPECT_EQ(node.ethAddressR, "02:02");
  EXPECT_EQ(node.bssidNband, "02:03");
  EXPECT_EQ(node.bssidAband, "02:04");
  const assocInfo& peer = node.assocList.at(1);
  EXPECT_EQ(peer.assocSn, "S2");
  EXPECT_EQ(peer.wl2gRssi, -40);
  EXPECT_EQ(peer.wl5gRssi, -60);
  EXPECT_TRUE(peer.wired);
  SurvivesDamage<NodeInfoList>(kNodes);
}

TEST(AccessPoints, AKeyThatIsNullOrMissingKeepsWhatTheRecordHeld) {
  APInfo point;
  point.Parse(
      R"({"deviceName": "door", "model": "M1", "serialNumber": "S1", "macAddress": "02:01"})");
  point.Parse(R"({"deviceName": null, "model": null, "serialNumber": null, "macAddress": null})");
  EXPECT_EQ(Texts(point.deviceName, point.model, point.serialNumber, point.macAddress),
            Texts("door", "M1", "S1", "02:01"));

  APGroupInfo group;
  group.Parse(R"({"APGroupName": "lobby"})");
  group.Parse(R"({"APGroupName": null})");
  EXPECT_EQ(group.APGroupName, "lobby");

  ApInfo state;
  state.Parse(R"({"apName": "door", "apStatus": "online", "apUpTime": 600, "memoryUsage": 22})");
  state.Parse(R"({"apName": null, "apUpTime": null})");
  EXPECT_EQ(Texts(state.apName, state.apStatus), Texts("door", "online"));
  EXPECT_EQ(List(state.apUpTime, state.memoryUsage), List(600, 22));

  BssParaCfgInfo network;
  network.Parse(R"({"id": "b", "ssid": "guests", "hideSsid": true, "maxClientNum": 64,
    "wirelessSecurity": {"securityMode": "WPA2"}})");
  network.Parse(R"({"id": null, "ssid": null, "hideSsid": null, "maxClientNum": null,
    "wirelessSecurity": {}})");
  EXPECT_EQ(Texts(network.id, network.ssid, network.security.securityMode),
            Texts("b", "guests", "WPA2"));
  EXPECT_TRUE(network.hideSsid);
  EXPECT_EQ(network.maxClientNum, 64);

  RfParaCfg radio;
  radio.Parse(R"({"rfSwitch": true, "country": "NZ", "channel": 6})");
  radio.Parse(R"({"rfSwitch": null, "country": null})");
  EXPECT_TRUE(radio.rfSwitch);
  EXPECT_EQ(radio.country, "NZ");
  EXPECT_EQ(radio.channel, 6);

  NodeInfo node;
  node.Parse(R"({"NodeInfo": {"serialNumber": "S1", "led": 1, "bssidAband": "02:04"}})");
  node.Parse(R"({"NodeInfo": {"serialNumber": null, "led": null}})");
  node.Parse(R"({"serialNumber": "outside its object"})");
  EXPECT_EQ(Texts(node.serialNumber, node.bssidAband), Texts("S1", "02:04"));
  EXPECT_EQ(node.led, 1);

  assocInfo peer;
  peer.Parse(R"({"assocSn": "S2", "wl5gRssi": -60, "wired": true})");
  peer.Parse(R"({"assocSn": null, "wl5gRssi": null, "wired": null})");
  EXPECT_EQ(peer.assocSn, "S2");
  EXPECT_EQ(peer.wl5gRssi, -60);
  EXPECT_TRUE(peer.wired);
}

}  // namespace
}  // namespace Orvane
