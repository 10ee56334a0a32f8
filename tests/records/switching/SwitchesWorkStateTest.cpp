#include "Orvane/records/switching/SwitchesWorkState.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

const std::string kState = R"(<SwitchesWorkState>
  <PortStateList>
    <PortState>
      <id>3</id><enabled>true</enabled><linkState>up</linkState><speed>100M</speed>
      <flowCtrlEnabled>1</flowCtrlEnabled><portMode>full</portMode><portRunType>copper</portRunType>
      <PortSum>
        <sendBytes>a</sendBytes><sendBytesSpeed>b</sendBytesSpeed>
        <sendPackets>c</sendPackets><sendPacketsSpeed>d</sendPacketsSpeed>
        <recvBytes>e</recvBytes><recvBytesSpeed>f</recvBytesSpeed>
        <recvPackets>g</recvPackets><recvPacketsSpeed>h</recvPacketsSpeed>
        <sendSpeedUseRatio>12.5</sendSpeedUseRatio><recvSpeedUseRatio>7.49</recvSpeedUseRatio>
        <sendSpeedCrest>i</sendSpeedCrest><recvSpeedCrest>j</recvSpeedCrest>
      </PortSum>
      <poePower>4.5</poePower><networkStatus>busy</networkStatus>
    </PortState>
    <PortState><PortSum>
      <sendSpeedUseRatio>-12.5</sendSpeedUseRatio><recvSpeedUseRatio>1e30</recvSpeedUseRatio>
    </PortSum></PortState>
  </PortStateList>
  <panelPortType>front</panelPortType>
</SwitchesWorkState>)";

TEST(SwitchesWorkState, IsReadWithItsRatiosRoundedAndClamped) {
  const SwitchesWorkState state(kState);

  ASSERT_EQ(state.portStateList.size(), 2U);
  const PortState& port = state.portStateList[0];
  EXPECT_EQ(port.id, 3);
  EXPECT_TRUE(port.enabled);
  EXPECT_TRUE(port.flowCtrlEnabled);
  EXPECT_EQ(port.poePower, 4.5F);
  EXPECT_EQ(Texts(port.linkState, port.speed, port.portMode, port.portRunType, port.networkStatus),
            Texts("up", "100M", "full", "copper", "busy"));
  const PortSum& sum = port.portSum;
  EXPECT_EQ(sum.sendBytes + sum.sendBytesSpeed + sum.sendPackets + sum.sendPacketsSpeed +
                sum.recvBytes + sum.recvBytesSpeed + sum.recvPackets + sum.recvPacketsSpeed +
                sum.sendSpeedCrest + sum.recvSpeedCrest,
            "abcdefghij");
  EXPECT_EQ(List(sum.sendSpeedUseRatio, sum.recvSpeedUseRatio), List(13, 7));
  const PortSum& extreme = state.portStateList[1].portSum;
  EXPECT_EQ(List(extreme.sendSpeedUseRatio, extreme.recvSpeedUseRatio), List(-13, 2147483647));
}

TEST(SwitchesWorkState, IsSearchedFor) {
  const SwitchesWorkStateSearchCond search{"s-1", 20, 40};
  EXPECT_EQ(search.createXml(), R"(<?xml version="1.0" encoding="UTF-8"?>
<SwitchesWorkStateSearchCond version="v2.0">
  <searchID>s-1</searchID>
  <maxMatchResults>20</maxMatchResults>
  <searchResultsPosition>40</searchResultsPosition>
</SwitchesWorkStateSearchCond>
)");

  const std::string reply = R"(<SwitchesWorkStateSearchRes><searchID>s-1</searchID>
    <responseStatus>true</responseStatus><responseStatusStrg>MORE</responseStatusStrg>
    <totalMatches>48</totalMatches><numOfMatches>2</numOfMatches>)" +
                            kState + "</SwitchesWorkStateSearchRes>";
  const SwitchesWorkStateSearchRes page(reply);
  EXPECT_EQ(Texts(page.searchID, page.responseStatus, page.responseStatusStrg),
            Texts("s-1", "true", "MORE"));
  EXPECT_EQ(List(page.totalMatches, page.numOfMatches), List(48, 2));
  EXPECT_EQ(page.switchesWorkState.panelPortType, "front");
  SurvivesDamage<SwitchesWorkStateSearchRes>(reply);
}

}  // namespace
}  // namespace Orvane
