#include "Orvane/core/Errors.h"
#include "Orvane/records/network/NetAppAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kNetApp[] = R"(<NetAppAbility>
  <NTP><intervalUnit>hour</intervalUnit></NTP>
  <Net>
    <NetworkInterface><networkInterfaceNum>1</networkInterfaceNum>
      <NetworkInterfaceEntry><id>4</id><type opt="a"/><MTU min="500" max="1500"/></NetworkInterfaceEntry>
    </NetworkInterface>
    <multicastIpAddr opt="b"/>
    <IPv6Address><IPv6List><enabled>true</enabled></IPv6List><IPv6Mode opt="c"/></IPv6Address>
    <DHCPandPPPoE><enabled>true</enabled></DHCPandPPPoE>
  </Net>
  <Email><receiverNum>3</receiverNum><emailTest>true</emailTest></Email>
  <Bonjour><enabled>true</enabled></Bonjour>
  <UPNP>
    <NATType opt="d"/><friendNameLen min="0" max="1"/>
    <serverPort><enabled>true</enabled></serverPort><HTTPPort><enabled>true</enabled></HTTPPort>
    <RTSPPort><enabled>true</enabled></RTSPPort><HTTPSPort><enabled>true</enabled></HTTPSPort>
    <ManualMap><enabled>true</enabled></ManualMap>
  </UPNP>
  <IPAddrFilter><IPAddrType opt="e"/><filterType opt="f"/></IPAddrFilter>
  <FTP>
    <SecondFTP><enabled>true</enabled></SecondFTP><Protocol><type opt="g"/></Protocol>
    <AnonyFTP><enabled>true</enabled></AnonyFTP>
    <dirLevel opt="h"/><topDirMode opt="i"/><subDirMode opt="j"/>
  </FTP>
  <SOCKS>
    <SOCKSVersion opt="k"/><proxyIP opt="l"/><proxyPort min="0" max="2"/>
    <userNameLength min="0" max="3"/><passwordLength min="0" max="4"/>
  </SOCKS>
  <QoS>
    <manageDscp min="0" max="5"/><alarmDscp min="0" max="6"/><videoDscp min="0" max="7"/>
    <audioDscp min="0" max="8"/><flagType opt="m"/>
  </QoS>
  <HTTPS><HTTPSPort min="0" max="9"/>
    <Certificate>
      <certtype opt="n"/><fileType opt="o"/><keyAlgorithm opt="p"/><keyLen opt="2048"/>
      <SignatureAlgorithm opt="q"/>
    </Certificate>
  </HTTPS>
  <NAS><enabled>1</enabled></NAS><IPSAN><enabled>true</enabled></IPSAN>
  <NAT><enabled>true</enabled></NAT>
  <allBitRate opt="stepped over"/><CMS/><allBitRate opt="r"/>
</NetAppAbility>)";

TEST(NetAppAbility, ReadsEveryService) {
  const NetAppAbility app(kNetApp);
  const NetworkInterfaceEntry& entry = app.net.networkInterface.entries.at(0);
  const CertificateOfHTTPS& certificate = app.https.certificate;

  EXPECT_EQ(app.ntp.intervalUnit, "hour");
  EXPECT_EQ(entry.id, 4U);
  EXPECT_EQ(entry.mtu, Range(500, 1500));
  EXPECT_EQ(app.email.receiverNum, 3U);
  EXPECT_EQ(certificate.keyLen.opt, List(2048));
  std::string options;
  for (const auto& element :
       {entry.type, app.net.multicastIpAddr, app.net.ipv6Address.ipv6Mode, app.upnp.natType,
        app.ipAddrFilter.ipAddrType, app.ipAddrFilter.filterType, app.ftp.protocol.type,
        app.ftp.dirLevel, app.ftp.topDirMode, app.ftp.subDirMode, app.socks.socksVersion,
        app.socks.proxyIP, app.qos.flagType, certificate.certtype, certificate.fileType,
        certificate.keyAlgorithm, certificate.signatureAlgorithm, app.allBitRate}) {
    options += element.opt.empty() ? "-" : element.opt[0];
  }
  EXPECT_EQ(options, "abcdefghijklmnopqr");
  EXPECT_EQ(List(app.upnp.friendNameLen.max, app.socks.proxyPort.max, app.socks.userNameLength.max,
                 app.socks.passwordLength.max, app.qos.manageDscp.max, app.qos.alarmDscp.max,
                 app.qos.videoDscp.max, app.qos.audioDscp.max, app.https.httpsPort.max),
            List(1, 2, 3, 4, 5, 6, 7, 8, 9));
  EXPECT_EQ(
      List(app.net.ipv6Address.ipv6List.enabled, app.net.dhcpAndPppoe.enabled, app.email.emailTest,
           app.bonjour.enabled, app.upnp.serverPort.enabled, app.upnp.httpPort.enabled,
           app.upnp.rtspPort.enabled, app.upnp.httpsPort.enabled, app.upnp.manualMap.enabled,
           app.ftp.secondFTP.enabled, app.ftp.anonyFTP.enabled, app.ipsan.enabled, app.nat.enabled),
      std::vector(13, true));
  EXPECT_TRUE(app.nas.present);
  EXPECT_FALSE(app.nas.enabled) << "only the word true counts";
  SurvivesDamage<NetAppAbility>(kNetApp);
}

TEST(NetAppAbility, TheCountBoundsTheInterfacesAndAnEmptyOneIsSteppedOver) {
  const auto read = [](const std::string& count) {
    const XmlFixture fixture("<N><networkInterfaceNum>" + count + R"(</networkInterfaceNum>
      <NetworkInterfaceEntry/>
      <NetworkInterfaceEntry><id>1</id></NetworkInterfaceEntry>
      <NetworkInterfaceEntry><id>2</id></NetworkInterfaceEntry></N>)");
    return NetworkInterface(fixture.First()).entries.size();
  };

  EXPECT_EQ(read("0"), 0U);
  EXPECT_EQ(read("1"), 1U);
  EXPECT_EQ(read("-1"), 2U);
}

TEST(NetAppAbility, InterfacesThatHoldEntriesAreReported) {
  const XmlFixture fixture("<N><CMS/></N>");
  NetworkInterface held;
  held.entries.emplace_back();
  held.Parse(fixture.First());

  EXPECT_TRUE(held.present) << "entries held before the reading count too";
  EXPECT_FALSE(NetworkInterface(fixture.First()).present);
}

TEST(NetAppAbility, AsksForOnePart) {
  NetAppAbility app;
  const auto fetch = [&](const char* part) {
    return Into(app, NetAppAbility::GetNetAppAbility, part);
  };
  const Observed seen =
      ExpectGrowth(fetch("NTP"), {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(seen.Sent().command, 13U);
  EXPECT_EQ(seen.Sent().body, R"(<NetAppAbility version="2.0"><NTP/></NetAppAbility>)");
  const std::string rest =
      "failure to CCapabilityApp::GetNetAppAbility, userID = [user], error code = [43]";
  EXPECT_EQ(seen.debugs, Texts("[kvd]" + rest));
  EXPECT_EQ(seen.errors, Texts("[KVD]" + rest));
  EXPECT_TRUE(Answered(fetch(""), kNetApp).result);
  EXPECT_TRUE(app.present);
  EXPECT_EQ(Answered(fetch("<"), kNetApp).error, kErrorInvalidArgument);
}

}  // namespace
}  // namespace Orvane
