#include "Orvane/records/switching/SwitchAbilities.h"
#include "Orvane/records/switching/SwitchSearches.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kSwitchCapAbility[] = R"(<SwitchesCap>
  <isSupportBasicInfo>true</isSupportBasicInfo>
  <isSupportWorkStatusBatch>true</isSupportWorkStatusBatch>
  <isSupportThreeLayerSwitch>true</isSupportThreeLayerSwitch>
  <isSupportLinkNeighbors>true</isSupportLinkNeighbors>
  <isSupportPanelStatus>true</isSupportPanelStatus>
  <SupportLLDP><isSupportLinkNeighbors>true</isSupportLinkNeighbors></SupportLLDP>
  <isSupportAutoSecurityEntry>true</isSupportAutoSecurityEntry>
</SwitchesCap>)";

TEST(SwitchCapAbility, IsFetchedAndRead) {
  SwitchCapAbility read;
  const Observed seen =
      Answered(Into(read, SwitchCapAbility::GetSwitchCapability), kSwitchCapAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Transfers/Switches/capabilities\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.isSupportBasicInfo);
  EXPECT_TRUE(read.isSupportWorkStatusBatch);
  EXPECT_TRUE(read.isSupportThreeLayerSwitch);
  EXPECT_TRUE(read.isSupportLinkNeighbors);
  EXPECT_TRUE(read.isSupportPanelStatus);
  EXPECT_TRUE(read.supportLLDP.isSupportLinkNeighbors);
  EXPECT_TRUE(read.isSupportAutoSecurityEntry);
  SurvivesDamage<SwitchCapAbility>(kSwitchCapAbility);
}

constexpr char kCSwitchBaseInfo[] = R"(<SwitchesBasicInfo>
  <devType>w2</devType>
  <devTypeName>w3</devTypeName>
  <portNum> 024 ports</portNum>
  <PortInfoList>
    <PortInfo>
      <id>7</id>
      <portName>w8</portName>
      <portType>w9</portType>
    </PortInfo>
  </PortInfoList>
  <bIsChassisDevice>true</bIsChassisDevice>
  <priority>11</priority>
</SwitchesBasicInfo>)";

TEST(CSwitchBaseInfo, IsFetchedAndRead) {
  CSwitchBaseInfo read;
  const Observed seen =
      Answered(Into(read, CSwitchBaseInfo::GetSwitchBasicInfoConfig), kCSwitchBaseInfo);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Transfers/Switches/basicInfo\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(seen.error, 0U);
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.devType, "w2");
  EXPECT_EQ(read.devTypeName, "w3");
  EXPECT_EQ(read.portNum, "24");
  ASSERT_EQ(read.portInfoList.portInfo.size(), 1U);
  EXPECT_EQ(read.portInfoList.portInfo[0].id, 7);
  EXPECT_EQ(read.portInfoList.portInfo[0].portName, "w8");
  EXPECT_EQ(read.portInfoList.portInfo[0].portType, "w9");
  EXPECT_TRUE(read.bIsChassisDevice);
  EXPECT_EQ(read.priority, 11);
  SurvivesDamage<CSwitchBaseInfo>(kCSwitchBaseInfo);
}

constexpr char kSwitchesWorkStateCap[] = R"(<SwitchesWorkStateCap>
  <PortStateList>
    <PortState><id/></PortState><PortState/><PortState><PortSum/></PortState>
  </PortStateList>
</SwitchesWorkStateCap>)";

TEST(SwitchesWorkStateCap, IsFetchedAndRead) {
  SwitchesWorkStateCap read;
  const Observed seen = Answered(Into(read, SwitchesWorkStateCap::getSwitchesWorkStateCapbility),
                                 kSwitchesWorkStateCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Transfers/Switches/workState/capabilities\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_FALSE(read.present);
  ASSERT_EQ(read.portStateList.size(), 2U);
  EXPECT_FALSE(read.portStateList[0].present);
  EXPECT_TRUE(read.portStateList[1].present);
  SurvivesDamage<SwitchesWorkStateCap>(kSwitchesWorkStateCap);
}

constexpr char kSwitchesWorkStateSearchCap[] = R"(<SwitchesWorkStateSearchCap>
  <searchID min="1" max="2"/>
  <maxMatchResults>3</maxMatchResults>
  <searchResultsPosition>4</searchResultsPosition>
</SwitchesWorkStateSearchCap>)";

TEST(SwitchesWorkStateSearchCap, IsFetchedAndRead) {
  SwitchesWorkStateSearchCap read;
  const Observed seen =
      Answered(Into(read, SwitchesWorkStateSearchCap::getSwitchesWorkStateSearchAbility),
               kSwitchesWorkStateSearchCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Transfers/Switches/workState/search/capabilities\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.searchID, Range(1, 2));
  EXPECT_EQ(read.maxMatchResults, 3);
  EXPECT_EQ(read.searchResultsPosition, 4);
  SurvivesDamage<SwitchesWorkStateSearchCap>(kSwitchesWorkStateSearchCap);
}

constexpr char kSwitchPortBasicListCap[] = R"(<PortBasicListCap>
  <PortBasic/>
  <PortBasic>
    <id>3</id>
    <enabled opt="false"/>
    <speed opt="w5"/>
    <portMode opt="w6"/>
    <flowCtrlEnabled opt="false"/>
    <poeEnabled opt="true,false"/>
    <priorVlaue opt="true"/>
  </PortBasic>
</PortBasicListCap>)";

TEST(SwitchPortBasicListCap, IsFetchedAndRead) {
  SwitchPortBasicListCap read;
  const Observed seen = Answered(Into(read, SwitchPortBasicListCap::getSwitchPortBasicListAbility),
                                 kSwitchPortBasicListCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Transfers/Switches/portCfg/portBasic/capabilities\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_FALSE(read.present);
  ASSERT_EQ(read.portBasic.size(), 1U);
  EXPECT_EQ(read.portBasic[0].id, 3);
  EXPECT_EQ(read.portBasic[0].enabled.opt, List(false));
  EXPECT_EQ(read.portBasic[0].speed.opt, Texts("w5"));
  EXPECT_EQ(read.portBasic[0].portMode.opt, Texts("w6"));
  EXPECT_EQ(read.portBasic[0].flowCtrlEnabled.opt, List(false));
  EXPECT_EQ(read.portBasic[0].poeEnabled.opt, List(true, false));
  EXPECT_EQ(read.portBasic[0].priorVlaue.opt, List(true));
  SurvivesDamage<SwitchPortBasicListCap>(kSwitchPortBasicListCap);
}

TEST(SwitchCapAbility, ReportsAReplyPastTheLimit) {
  SwitchCapAbility read;
  const Observed seen = ExpectGrowth(Into(read, SwitchCapAbility::GetSwitchCapability),
                                     {.step = 16384, .limit = 1638400});

  EXPECT_EQ(seen.debugs, Texts("[kvd]failure to SwitchCapAbility::GetSwitchCapability, userID = "
                               "[user], error code = [43]"));
  EXPECT_EQ(seen.errors, Texts());
}

TEST(SwitchesWorkStateCap, ReportsAReplyPastTheLimit) {
  SwitchesWorkStateCap read;
  const Observed seen =
      ExpectGrowth(Into(read, SwitchesWorkStateCap::getSwitchesWorkStateCapbility),
                   {.step = 16384, .limit = 1638400});

  EXPECT_EQ(seen.debugs,
            Texts("[morvelt77]failure to SwitchesWorkStateCap::getSwitchesWorkStateCapbility, "
                  "userID = [user], error code = [43]"));
  EXPECT_EQ(seen.errors, Texts());
}

TEST(SwitchesWorkStateSearchCap, AcceptsTheOtherRootAndARangeInChildren) {
  const LogCapture log;
  const SwitchesWorkStateSearchCap read(R"(<SwitchesWorkStateSearchCond>
    <searchID><Min>1</Min><Max>64</Max></searchID>
  </SwitchesWorkStateSearchCond>)");

  EXPECT_EQ(read.searchID, Range(1, 64));
  EXPECT_FALSE(SwitchesWorkStateSearchCap("<Other><searchID/></Other>").present);
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
}

TEST(SwitchSearches, WriteTheirWindows) {
  const SwitchSearchWindow window{"s-1", 50, 100};
  const std::string keys =
      R"({"searchID": "s-1", "maxMatchResults": 50, "searchResultsPosition": 100})";

  EXPECT_TRUE(SameJson(SwitchMacAddressSearchCond{window}.Make(),
                       R"({"MacAddressSearchCond": )" + keys + '}'));
  EXPECT_TRUE(SameJson(SwitchTopologySearchCond{window}.Make(),
                       R"({"SwitchTopologySearchCond": )" + keys + '}'));
}

constexpr char kMacPage[] = R"({"MACAddressSearchRes": {
  "searchID": "s-1", "responseStatus": true, "responseStatusStrg": "MORE",
  "totalMatches": 9, "numOfMatches": 2, "MacAddresses": [
    {"portNo": -1, "portName": "lost"},
    {"portNo": 4, "portName": "Ge4", "macAddressList": ["00:00:5e:00:53:01"]}]}})";

TEST(SwitchSearches, ReadMacAddressesPastABadPort) {
  SwitchMacAddressSearchResult page(kMacPage);

  EXPECT_EQ(Texts(page.searchID, page.responseStatus, page.responseStatusStrg),
            Texts("s-1", "true", "MORE"));
  EXPECT_EQ(List(page.totalMatches, page.numOfMatches), List(9, 2));
  const std::vector<MacAddress>& ports = page.macAddresses.items;
  ASSERT_EQ(ports.size(), 2U);
  EXPECT_EQ(ports[0].portName, "");
  EXPECT_EQ(ports[1].portNo, 4U);
  EXPECT_EQ(ports[1].portName, "Ge4");
  EXPECT_EQ(ports[1].macAddressList, Texts("00:00:5e:00:53:01"));

  page.Parse(R"({"MacAddressSearchRes": {"searchID": "s-2"}, "MACAddressSearchRes": {}})");
  page.Parse("{}");
  EXPECT_EQ(page.searchID, "s-2");
  SurvivesDamage<SwitchMacAddressSearchResult>(kMacPage);
}

constexpr char kTopologyPage[] = R"({"SwitchTopologySearchRes": {
  "totalMatches": 3, "SwitchTopologyList": [
    {"SwitchTopology": {"id": 2, "PortMacList": [
      {"PortMac": {"mac": "00:00:5e:00:53:02", "seq": "A7", "ipAddress": "192.0.2.7",
                   "devWembType": 5}},
      {}]}},
    7,
    {"SwitchTopology": {"id": 3}}]}})";

TEST(SwitchSearches, ReadTheTopologyUpToAnItemThatIsNoObject) {
  const SwitchTopologySearchResult page(kTopologyPage);

  EXPECT_EQ(page.totalMatches, 3);
  ASSERT_EQ(page.switchTopologyList.items.size(), 1U);
  EXPECT_EQ(page.switchTopologyList.items[0].id, 2U);
  const std::vector<PortMac>& devices = page.switchTopologyList.items[0].portMacList.items;
  ASSERT_EQ(devices.size(), 2U);
  EXPECT_EQ(Texts(devices[0].mac, devices[0].seq, devices[0].ipAddress),
            Texts("00:00:5e:00:53:02", "A7", "192.0.2.7"));
  EXPECT_EQ(List(devices[0].devWembType, devices[1].devWembType), List(5, -1));
  SurvivesDamage<SwitchTopologySearchResult>(kTopologyPage);
}

TEST(SwitchSearches, ReadTheTopologyLimit) {
  const std::string reply = R"({"SwitchTopologySearchCap": {"maxMatchResults": 64}})";

  EXPECT_EQ(SwitchTopologySearchCap(reply).maxMatchResults, 64);
  SurvivesDamage<SwitchTopologySearchCap>(reply);
}

TEST(SwitchCapAbility, CountsOneAsTrueAndAnEmptyLinkElementAsFound) {
  struct Case {
    const char* text;
    bool supported;
  };
  for (const Case& flag : {Case{"true", true}, Case{"1", true}, Case{"TRUE", false},
                           Case{"yes", false}, Case{"", false}}) {
    const SwitchCapAbility read(std::string("<SwitchesCap><isSupportBasicInfo>") + flag.text +
                                "</isSupportBasicInfo></SwitchesCap>");
    EXPECT_TRUE(read.present) << flag.text;
    EXPECT_EQ(read.isSupportBasicInfo, flag.supported) << flag.text;
  }

  const SwitchCapAbility bare("<SwitchesCap><SupportLLDP/></SwitchesCap>");
  EXPECT_TRUE(bare.present);
  EXPECT_FALSE(bare.supportLLDP.present);
}

}  // namespace
}  // namespace Orvane
