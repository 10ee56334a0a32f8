#include "Orvane/records/switching/LinkNeighbors.h"
#include "Orvane/records/switching/PanelStatus.h"
#include "Orvane/records/switching/PortSecurityCfg.h"
#include "Orvane/records/switching/SwitchSlotInfolList.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(PortSecurityCfg, IsWrittenAsItWasRead) {
  constexpr char kSecurity[] = R"({"enabled": true, "portSecurityType": "static",
    "PortSecurityList": [{"PortSecurity": {
      "portNo": 5, "portName": "G5", "securityLevel": "high", "enabled": true}}]})";
  PortSecurityCfg security(kSecurity);
  security.Parse("null");

  EXPECT_TRUE(security.enabled);
  EXPECT_EQ(security.portSecurityType, "static");
  const PortSecurity& port = security.PortSecurityList.at(0);
  EXPECT_EQ(port.portNo, 5);
  EXPECT_EQ(port.portName, "G5");
  EXPECT_EQ(port.securityLevel, "high");
  EXPECT_TRUE(port.enabled);
  EXPECT_TRUE(SameJson(security.Make(), kSecurity));
  EXPECT_TRUE(SameJson(PortSecurityCfg().Make(), R"({"enabled": false, "portSecurityType": ""})"));
  SurvivesDamage<PortSecurityCfg>(kSecurity);
}

TEST(PortSecurityCfg, KeepsABadPortAndGoesOn) {
  PortSecurityCfg security(R"({"PortSecurityList": [
    {"PortSecurity": {"portNo": "x", "portName": "G1"}}, {"PortSecurity": {"portNo": 2}}]})");

  ASSERT_EQ(security.PortSecurityList.size(), 2U);
  EXPECT_EQ(security.PortSecurityList[0].portName, "");
  PortSecurity& port = security.PortSecurityList[1];
  port.Parse("{}");
  EXPECT_EQ(port.portNo, 2);
  port.Parse(R"({"PortSecurity": {}})");
  EXPECT_EQ(port.portNo, 0);
}

TEST(LinkNeighbors, AreAskedForWithinTheLimit) {
  constexpr char kLimit[] = R"({"LinkNeighborsSearchCap": {"maxMatchResults": 64}})";
  LinkNeighborsSearchCap limit(kLimit);
  limit.Parse("{}");
  const LinkNeighborsSearchCond search{{"s-1", limit.maxMatchResults, 128}};

  EXPECT_TRUE(SameJson(search.Make(), R"({"LinkNeighborsSearchCond": {
    "searchID": "s-1", "maxMatchResults": 64, "searchResultsPosition": 128}})"));
  SurvivesDamage<LinkNeighborsSearchCap>(kLimit);
}

TEST(LinkNeighbors, AreReadFromAPage) {
  constexpr char kPage[] = R"({"LinkNeighborsSearchRes": {"searchID": "s-1",
    "responseStatus": "true", "responseStatusStrg": "MORE", "numOfMatches": 2, "totalMatches": 5,
    "LinkNeighborsList": [{"portId": -1, "portName": "G0"},
      {"portId": 1, "peerPortId": 4294967295, "macAddress": "02:01", "portName": "G1",
       "peerPortName": "G9", "peerMac": "02:09"}]}})";
  LinkNeighborsSearchRes page(kPage);
  page.Parse("{}");

  EXPECT_EQ(page.searchID, "s-1");
  EXPECT_EQ(page.responseStatus, "true");
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(page.numOfMatches, 2);
  EXPECT_EQ(page.totalMatches, 5);
  ASSERT_EQ(page.linkNeighborsList.neighborList.size(), 2U);
  EXPECT_EQ(page.linkNeighborsList.neighborList[0].portName, "");
  const LinkNeighbors& link = page.linkNeighborsList.neighborList[1];
  EXPECT_EQ(List(link.portId, link.peerPortId), List(1U, 4294967295U));
  EXPECT_EQ(link.macAddress, "02:01");
  EXPECT_EQ(link.portName, "G1");
  EXPECT_EQ(link.peerPortName, "G9");
  EXPECT_EQ(link.peerMac, "02:09");
  SurvivesDamage<LinkNeighborsSearchRes>(kPage);
}

TEST(SwitchSlots, AreReadAndWrittenUnderDifferentKeys) {
  constexpr char kSlots[] = R"({"SwitchSlotInfoList": [
    7, {"SwitchSlotInfo": {"slot": 1, "slotType": "fiber", "bIsPresent": true}}]})";
  SwitchSlotInfolList slots(kSlots);
  EXPECT_EQ(slots.Make(), "null\n");

  slots.Parse(kSlots);
  slots.SwitchSlotInfoList.at(1).Parse(R"({"SwitchSlotInfo": {"slot": 2}})");
  EXPECT_TRUE(SameJson(slots.Make(), R"({"SwitchSlotInfolList": [
    {"SwitchSlotInfo": {"slot": 0, "slotType": "", "bIsPresent": false}},
    {"SwitchSlotInfo": {"slot": 2, "slotType": "fiber", "bIsPresent": true}}]})"));
  SurvivesDamage<SwitchSlotInfolList>(kSlots);
}

TEST(PanelStatus, ReadsPanelsPastABadOne) {
  constexpr char kFront[] = R"({"PanelStatus": {"row": 1, "column": 2, "PanelInfo": [
    {"row": 6, "Element": {"portId": 1}, "panelPortSpacing": 7},
    {"row": 3, "column": 12, "panelPortSpacing": 4, "Element": [{"type": "port",
      "portType": "copper", "portId": 5, "portDisplayId": "G5", "portDirection": "up"}]}]}})";
  PanelStatus front;
  front.Parse(kFront);
  front.Parse(R"({"row": 9})");

  EXPECT_EQ(front.row, 1);
  EXPECT_EQ(front.column, 2);
  ASSERT_EQ(front.PanelInfo.size(), 2U);
  EXPECT_EQ(front.PanelInfo[0].row, 6);
  EXPECT_EQ(front.PanelInfo[0].panelPortSpacing, 0);
  const Panel& panel = front.PanelInfo[1];
  EXPECT_EQ(panel.row, 3);
  EXPECT_EQ(panel.column, 12);
  EXPECT_EQ(panel.panelPortSpacing, 4);
  const Element& port = panel.elementList.at(0);
  EXPECT_EQ(port.type, "port");
  EXPECT_EQ(port.portType, "copper");
  EXPECT_EQ(port.portId, 5);
  EXPECT_EQ(port.portDisplayId, "G5");
  EXPECT_EQ(port.portDirection, "up");
  SurvivesDamage<PanelStatus>(kFront);
}

}  // namespace
}  // namespace Orvane
