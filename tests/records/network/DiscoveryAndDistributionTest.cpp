#include "Orvane/records/network/DiscoveryModeCap.h"
#include "Orvane/records/network/DistriDevInfoCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(DiscoveryModeCap, IsFetchedAndRead) {
  constexpr char kReply[] = R"(<DiscoveryModeCap><ONVIFDiscoveryMode opt="a,b"/>
    <QZDiscoveryMode opt="c"/><PcapMode opt="d"/><Wemb opt="e"/></DiscoveryModeCap>)";
  DiscoveryModeCap cap;
  const Operation fetch = Into(cap, DiscoveryModeCap::getDiscoveryModeAbility);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/discoveryMode/capabilities");
  EXPECT_EQ(
      List(cap.onvifDiscoveryMode.opt, cap.qzDiscoveryMode.opt, cap.pcapMode.opt, cap.wemb.opt),
      List(Texts("a", "b"), Texts("c"), Texts("d"), Texts("e")));
  EXPECT_EQ(Answered(fetch, "<DiscoveryModeCap><Wemb/></DiscoveryModeCap>").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<DiscoveryModeCap>(kReply);
}

TEST(DistriDevInfoCap, ReadsLimitsFromAttributesOrElseFromChildren) {
  constexpr char kCap[] = R"(<Cap>
    <id min="1" max="8"/>
    <IpAddress>
      <ipVersion opt="v4,v6"/><ipAddress min="7" max="15"/>
      <ipv6Address><Min>2</Min><Max>39</Max></ipv6Address>
    </IpAddress>
    <portNo min="1" max="65535"><Min>5</Min><Max>6</Max></portNo>
    <username min="0" max="0"><Min>1</Min><Max>32</Max></username>
    <password min="8" max="16"/>
  </Cap>)";
  const DistriDevInfoCap device(XmlFixture(kCap).Element());
  const DistriDevServerParamCap server(XmlFixture(kCap).Element());

  EXPECT_TRUE(device.present);
  EXPECT_EQ(device.ipAddress.ipVersion.opt, Texts("v4", "v6"));
  EXPECT_EQ(List(device.ipAddress.ipAddress, device.ipAddress.ipv6Address, device.portNo,
                 device.username, device.password),
            List(Range(7, 15), Range(2, 39), Range(1, 65535), Range(1, 32), Range(8, 16)));
  EXPECT_TRUE(server.present);
  EXPECT_EQ(List(server.id, server.ipAddress.ipAddress, server.portNo),
            List(Range(1, 8), Range(7, 15), Range(1, 65535)));
  SurvivesDamage<DistriDevInfoCap>(kCap);
  SurvivesDamage<DistriDevServerParamCap>(kCap);
}

TEST(DistriDevInfoCap, KeepsALoneBoundWithoutReportingIt) {
  const DistriDevInfoCap cap(XmlFixture(R"(<Cap><password max="16"/></Cap>)").Element());

  EXPECT_FALSE(cap.present);
  EXPECT_EQ(cap.password.max, 16);
}

}  // namespace
}  // namespace Orvane
