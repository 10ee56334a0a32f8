#include "Orvane/core/XmlNodes.h"
#include "Orvane/records/switching/PPPoEStatusList.h"
#include "Orvane/records/switching/PortBasicList.h"
#include "Orvane/records/switching/PortRateList.h"
#include "Orvane/records/switching/SwitchesBasicInfo.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(PortBasicList, AppendsThePortsOfEachDocument) {
  constexpr char kList[] = R"(<PortBasicList><PortBasic>
    <id>3</id><enabled>true</enabled><speed>100M</speed><portMode>full</portMode>
    <flowCtrlEnabled>1</flowCtrlEnabled><poeEnabled>true</poeEnabled><priorVlaue>7</priorVlaue>
  </PortBasic><PortBasic/></PortBasicList>)";
  PortBasicList list;
  list.Parse(kList);
  list.Parse(kList);

  ASSERT_EQ(list.portBasic.size(), 4U);
  const PortBasic& port = list.portBasic[2];
  EXPECT_EQ(port.id, 3);
  EXPECT_TRUE(port.enabled && port.flowCtrlEnabled && port.poeEnabled);
  EXPECT_EQ(port.speed, "100M");
  EXPECT_EQ(port.portMode, "full");
  EXPECT_EQ(port.priorVlaue, 7);
  SurvivesDamage<PortBasicList>(kList);
}

TEST(PortBasicList, ReadsOnlyWhatFollowsTheLastHitAndNoOtherRoot) {
  const LogCapture log;
  PortBasicList list;
  list.Parse("<PortBasic><id>1</id></PortBasic>");
  EXPECT_TRUE(list.portBasic.empty());

  list.Parse(
      "<PortBasicList><PortBasic><priorVlaue>7</priorVlaue><id>4</id><enabled>yes</enabled>"
      "<poeEnabled>TRUE</poeEnabled></PortBasic></PortBasicList>");
  ASSERT_EQ(list.portBasic.size(), 1U);
  EXPECT_EQ(list.portBasic[0].id, 4);
  EXPECT_EQ(list.portBasic[0].priorVlaue, 0) << "it stands before the id";
  EXPECT_FALSE(list.portBasic[0].enabled || list.portBasic[0].poeEnabled);
  EXPECT_EQ(log.Errors(), Texts());
}

TEST(PortRateList, HoldsAndWritesItsFirstPort) {
  const std::string port = R"(
  <PortRate>
    <id>2</id>
    <limitSendRateEnabled>1</limitSendRateEnabled>
    <maxSendRate>300</maxSendRate>
    <limitRecvRateEnabled>1</limitRecvRateEnabled>
    <maxRecvRate>400</maxRecvRate>
  </PortRate>
)";
  const std::string document =
      "<PortRateList>" + port + "<PortRate><id>9</id></PortRate></PortRateList>";
  PortRateList list;
  list.Parse(document);

  EXPECT_EQ(MakeXmlString(list, ""), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PortRateList>" +
                                         port + "</PortRateList>\n");
  SurvivesDamage<PortRateList>(document);
}

TEST(SwitchesBasicInfo, WritesItsTypeNameUnderAnotherTag) {
  constexpr char kInfo[] = R"(<SwitchesBasicInfo>
    <devType>managed</devType><devTypeName>R&amp;D</devTypeName><portNum>8</portNum>
    <macAging>300</macAging><manageVlan>12</manageVlan>
    <PortInfoList>
      <PortInfo><id>1</id><portName>up</portName><speed>1G</speed><portType>fibre</portType></PortInfo>
    </PortInfoList></SwitchesBasicInfo>)";
  SwitchesBasicInfo info;
  info.Parse(kInfo);

  EXPECT_EQ(MakeXmlString(info, "v2.0"), R"(<?xml version="1.0" encoding="UTF-8"?>
<SwitchesBasicInfo version="v2.0">
  <devType>managed</devType>
  <strDevTypeName>R&amp;D</strDevTypeName>
  <portNum>8</portNum>
  <macAging>300</macAging>
  <manageVlan>12</manageVlan>
  <PortInfoList>
    <PortInfo>
      <id>1</id>
      <portName>up</portName>
      <speed>1G</speed>
      <portType>fibre</portType>
    </PortInfo>
  </PortInfoList>
</SwitchesBasicInfo>
)");
  SurvivesDamage<SwitchesBasicInfo>(kInfo);
}

TEST(SwitchesBasicInfo, WritesAnEmptyPortListAsAnEmptyElement) {
  SwitchesBasicInfo info;
  info.devTypeName = "edge";

  EXPECT_EQ(MakeXmlString(info, ""), R"(<?xml version="1.0" encoding="UTF-8"?>
<SwitchesBasicInfo>
  <devType/>
  <strDevTypeName>edge</strDevTypeName>
  <portNum>0</portNum>
  <macAging>0</macAging>
  <manageVlan>0</manageVlan>
  <PortInfoList/>
</SwitchesBasicInfo>
)");
}

TEST(PPPoEStatusList, ReadsALink) {
  constexpr char kList[] = R"(<PPPoEStatusList><PPPoEStatus>
    <id>wan0</id><enabled>true</enabled><ethernetIfId>2</ethernetIfId>
    <ipAddress>192.0.2.7</ipAddress><subnetMask>255.255.255.0</subnetMask>
    <ipv6Address>2001:db8::7</ipv6Address><bitMask>64</bitMask>
    <DefaultGateway><ipAddress>192.0.2.1</ipAddress></DefaultGateway>
    <PrimaryDNS><ipAddress>192.0.2.53</ipAddress></PrimaryDNS>
    <SecondaryDNS><ipv6Address>2001:db8::53</ipv6Address></SecondaryDNS>
    <networkStatus>up</networkStatus><notConnectedType>none</notConnectedType>
    <connectedTime>90</connectedTime><connectedType>dial</connectedType>
    <uPlinkRate>1.5</uPlinkRate><downlinkRate>12.25</downlinkRate>
  </PPPoEStatus></PPPoEStatusList>)";
  PPPoEStatusList list;
  list.Parse(kList);

  const PPPoEStatus& link = list.pppoeStatus.at(0);
  EXPECT_EQ(Texts(link.id, link.ethernetIfId, link.ipAddress, link.subnetMask, link.ipv6Address,
                  link.bitMask),
            Texts("wan0", "2", "192.0.2.7", "255.255.255.0", "2001:db8::7", "64"));
  EXPECT_EQ(Texts(link.defaultGateway.ipAddress, link.primaryDNS.ipAddress,
                  link.secondaryDNS.ipv6Address),
            Texts("192.0.2.1", "192.0.2.53", "2001:db8::53"));
  EXPECT_EQ(Texts(link.networkStatus, link.notConnectedType, link.connectedType),
            Texts("up", "none", "dial"));
  EXPECT_TRUE(link.enabled);
  EXPECT_EQ(link.connectedTime, 90);
  EXPECT_EQ(List(link.uPlinkRate, link.downlinkRate), List(1.5F, 12.25F));
  SurvivesDamage<PPPoEStatusList>(kList);
}

}  // namespace
}  // namespace Orvane
