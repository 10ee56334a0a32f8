#include "Orvane/records/wireless/BssClientInfoList.h"
#include "Orvane/records/wireless/TerminalInfoList.h"
#include "Orvane/records/wireless/TerminalInfoSearch.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(TerminalInfoSearch, AsksForAPageAndReadsIt) {
  constexpr char kPage[] = R"({"responseStatus": "OK", "numOfMatches": 2, "totalMatches": 9,
    "MatchResults": {"TerminalInfoList": [{"deviceName": "tablet", "rssi": "-1", "frequencyBand": 2},
      {"deviceName": "phone", "deviceType": "mobile", "ipV4Address": "192.0.2.1",
       "macAddress": "02:01", "APMacAddress": "02:02", "rssi": -50, "receiveRate": 1.5,
       "sendRate": 2.5, "connectTime": 60, "frequencyBand": 5, "ssid": "guests"}]}})";
  TerminalInfoSearchResult page(kPage);
  page.Parse("null");

  EXPECT_TRUE(SameJson(TerminalInfoSearchCond{"s-1", 10, 20}.Make(),
                       R"({"searchID": "s-1", "maxResults": 10, "searchResultPosition": 20})"));
  EXPECT_EQ(page.responseStatus, "OK");
  EXPECT_EQ(page.numOfMatches, 2);
  EXPECT_EQ(page.totalMatches, 9);
  ASSERT_EQ(page.MatchResults.terminalList.size(), 2U);
  EXPECT_EQ(page.MatchResults.terminalList[0].deviceName, "tablet");
  EXPECT_EQ(page.MatchResults.terminalList[0].frequencyBand, -1);
  const AcTerminalInfo& terminal = page.MatchResults.terminalList[1];
  EXPECT_EQ(terminal.deviceName, "phone");
  EXPECT_EQ(terminal.deviceType, "mobile");
  EXPECT_EQ(terminal.ipV4Address, "192.0.2.1");
  EXPECT_EQ(terminal.macAddress, "02:01");
  EXPECT_EQ(terminal.APMacAddress, "02:02");
  EXPECT_EQ(terminal.rssi, -50);
  EXPECT_EQ(terminal.receiveRate, 1.5);
  EXPECT_EQ(terminal.sendRate, 2.5);
  EXPECT_EQ(terminal.connectTime, 60);
  EXPECT_EQ(terminal.frequencyBand, 5);
  EXPECT_EQ(terminal.ssid, "guests");
  SurvivesDamage<TerminalInfoSearchResult>(kPage);
}

TEST(BssClientInfoList, ReadsTerminalsAndClampsTheirConnectTime) {
  constexpr char kClients[] = R"({"BssClientInfo": [5,
    {"ssid": "guests", "ssidIndex": 1, "rfFlag": 2, "clientNum": 7, "terminalInfo": [
      {"devName": "phone", "devType": "mobile", "iP": "192.0.2.1", "mac": "02:01", "rssi": -50,
       "receiveRate": 1.5, "sendRate": 2.5, "connectTime": 65.9},
      {"sendRate": "1", "connectTime": 3}, {"connectTime": 1e12}]}]})";
  BssClientInfoList clients;
  clients.Parse(kClients);

  const BssClientInfo& network = clients.bssClientList.at(1);
  EXPECT_EQ(network.ssid, "guests");
  EXPECT_EQ(network.ssidIndex, 1);
  EXPECT_EQ(network.rfFlag, 2);
  EXPECT_EQ(network.clientNum, 7);
  ASSERT_EQ(network.terminalInfo.size(), 3U);
  const BssTerminalInfo& terminal = network.terminalInfo[0];
  EXPECT_EQ(terminal.devName, "phone");
  EXPECT_EQ(terminal.devType, "mobile");
  EXPECT_EQ(terminal.iP, "192.0.2.1");
  EXPECT_EQ(terminal.mac, "02:01");
  EXPECT_EQ(terminal.rssi, -50);
  EXPECT_EQ(terminal.receiveRate, 1.5);
  EXPECT_EQ(terminal.sendRate, 2.5);
  EXPECT_EQ(terminal.connectTime, 65);
  EXPECT_EQ(network.terminalInfo[1].connectTime, 0);
  EXPECT_EQ(network.terminalInfo[2].connectTime, 2147483647);
  SurvivesDamage<BssClientInfoList>(kClients);
}

TEST(TerminalInfoList, IsWrittenAsItWasRead) {
  constexpr char kTerminals[] = R"({"DeviceInfoList": [{"DeviceInfo": {
    "deviceIp": "192.0.2.1", "deviceMac": "02:01", "deviceBrandLogo": "star", "deviceType": "mobile",
    "deviceName": "phone", "onlineStatus": "online", "accessMode": "wired",
    "deviceAccessTime": "120", "uPlinkCommunicationRate": 1.5, "downlinkCommunicationRate": 2.5}}]})";
  TerminalInfoList terminals(kTerminals);
  EXPECT_EQ(terminals.Make(), "null\n");

  terminals.Parse(kTerminals);
  terminals.DeviceInfoList.at(0).Parse(R"({"deviceName": "outside its object"})");
  EXPECT_EQ(terminals.DeviceInfoList[0].uPlinkCommunicationRate, 1.5);
  EXPECT_TRUE(SameJson(terminals.Make(), kTerminals));
  SurvivesDamage<TerminalInfoList>(kTerminals);
}

TEST(BssClientInfoList, AKeyThatIsNullOrMissingKeepsWhatTheRecordHeld) {
  BssClientInfo network;
  network.Parse(R"({"ssid": "guests", "clientNum": 7})");
  network.Parse(R"({"ssid": null, "clientNum": null})");
  EXPECT_EQ(network.ssid, "guests");
  EXPECT_EQ(network.clientNum, 7);

  BssTerminalInfo terminal;
  terminal.Parse(R"({"iP": "192.0.2.1", "rssi": -50, "sendRate": 2.5, "connectTime": 60})");
  terminal.Parse(R"({"iP": null, "ip": "192.0.2.9", "rssi": null, "sendRate": null})");
  EXPECT_EQ(terminal.iP, "192.0.2.1");
  EXPECT_EQ(terminal.rssi, -50);
  EXPECT_EQ(terminal.sendRate, 2.5);
  EXPECT_EQ(terminal.connectTime, 60);
}

// A list of many empty terminals is read whole, however little text each has.
TEST(BssClientInfoList, ReadsASparseListWhole) {
  const LogCapture log;
  BssClientInfoList clients;
  clients.Parse(R"({"BssClientInfo": [{"ssid": "lobby", "terminalInfo": [)" +
                Repeated("{},", 199999) + "{}]}]}");
  ASSERT_EQ(clients.bssClientList.size(), 1U);
  EXPECT_EQ(clients.bssClientList[0].terminalInfo.size(), 200000U);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Orvane
