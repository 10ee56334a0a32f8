/*
 * Checks the wireless records against literal XML: what they hold after reading it and, for two of
 * them, the exact text they write. Plain records parse the text directly, while the bridge region
 * operations run against a simulated device, whose request line and log lines are compared too.
 * Every test but the one for a failure also hands its fixture to `SurvivesDamage`, so the record
 * must take broken forms of that text without throwing.
 */
#include "Orvane/core/XmlNodes.h"
#include "Orvane/records/wireless/CBridgeRegion.h"
#include "Orvane/records/wireless/TransmissionList.h"
#include "Orvane/records/wireless/Wireless.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// Has no closing tag, so that a test can append elements before it adds one. Order, indentation
// and final newline matter, since the writer's output is compared with this as a string. The
// `&amp;` makes that comparison cover escaping.
const std::string kWrittenSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<Wireless>
  <enabled>1</enabled>
  <wirelessNetworkMode>bridge</wirelessNetworkMode>
  <channel>36</channel>
  <ssid>yard &amp; gate</ssid>
  <wmmEnabled>1</wmmEnabled>
  <WirelessSecurity>
    <securityMode>WEP</securityMode>
    <WEP>
      <authenticationType>open</authenticationType>
      <defaultTransmitKeyIndex>2</defaultTransmitKeyIndex>
      <wepKeyLength>64</wepKeyLength>
      <EncryptionKeyList>
        <encryptionKey>first</encryptionKey>
        <encryptionKey>second</encryptionKey>
      </EncryptionKeyList>
    </WEP>
    <WPA>
      <algorithmType>AES</algorithmType>
      <sharedKey>third</sharedKey>
      <wpaKeyLength>5</wpaKeyLength>
    </WPA>
  </WirelessSecurity>
  <workScene>lift</workScene>
  <protocol>auto</protocol>
  <protocolRealTime>802.11ac</protocolRealTime>
  <hideSsid>1</hideSsid>
  <ChannelConfig>
    <width>auto</width>
    <autoWidth>40</autoWidth>
    <channel>44</channel>
    <autoChannel>48</autoChannel>
    <transmitPower>20</transmitPower>
    <transmitPowerRealTime>18</transmitPowerRealTime>
    <countryID>276</countryID>
  </ChannelConfig>
  <rate>300</rate>
  <dialUpEnabled>1</dialUpEnabled>
  <dialUpGroupNo>7</dialUpGroupNo>
  <BaseNoisevalue>-95</BaseNoisevalue>
)";

TEST(Wireless, IsWrittenAsItWasReadSaveForTheAntenna) {
  // These two elements are read into the record but must not come back: the expected output goes
  // from the last settings line straight to the closing tag.
  const std::string text =
      kWrittenSettings + "<EIRPEnabled>true</EIRPEnabled><antennaGain>9</antennaGain></Wireless>";
  Wireless wireless;
  wireless.Parse(text);

  EXPECT_EQ(wireless.wirelessSecurity.wep.encryptionKeyList, Texts("first", "second"));
  EXPECT_TRUE(wireless.eirpEnabled);
  EXPECT_EQ(wireless.antennaGain, 9);
  EXPECT_EQ(MakeXmlString(wireless, ""), kWrittenSettings + "</Wireless>\n");
  SurvivesDamage<Wireless>(text);
}

TEST(TransmissionList, IsRead) {
  // No two numbers are alike, so a value read into the wrong field fails the comparison. The
  // second, empty entry must still count as a link.
  constexpr char kLinks[] = R"(<TransmissionList><Transmission>
    <id>1</id><MAC>02:00:00:00:00:01</MAC><ipAddress>192.0.2.1</ipAddress>
    <singnalIntensity>-60</singnalIntensity><noise>-90</noise>
    <sendRate>1.5</sendRate><receptionRate>2.5</receptionRate>
    <realTimeSendRate>3.5</realTimeSendRate><realTimeRecvRate>4.5</realTimeRecvRate>
    <distance>5.5</distance><linkHoldTime>600</linkHoldTime>
  </Transmission><Transmission/></TransmissionList>)";
  const TransmissionList list(kLinks);

  ASSERT_EQ(list.transmission.size(), 2U);
  const Transmission& link = list.transmission[0];
  EXPECT_EQ(Texts(link.mac, link.ipAddress), Texts("02:00:00:00:00:01", "192.0.2.1"));
  EXPECT_EQ(List(link.id, link.singnalIntensity, link.noise, link.linkHoldTime),
            List(1, -60, -90, 600));
  // Halves have exact binary forms, so these floats can be compared without a tolerance.
  EXPECT_EQ(List(link.sendRate, link.receptionRate, link.realTimeSendRate, link.realTimeRecvRate,
                 link.distance),
            List(1.5F, 2.5F, 3.5F, 4.5F, 5.5F));
  SurvivesDamage<TransmissionList>(kLinks);
}

TEST(BridgeRegion, IsFetchedAndWrittenBack) {
  constexpr char kRegion[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Region version="v2.0">
  <region>europe</region>
  <wifiEnhancementEnabled>1</wifiEnhancementEnabled>
  <countryID>276</countryID>
</Region>
)";
  CBridgeRegion region;
  // Holds a reference to `region`, so each run of `fetch` fills that record, which must outlive
  // it.
  const Operation fetch = Into(region, CBridgeRegion::GetBridgeRegion);
  const Observed seen = Answered(fetch, kRegion);

  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/Network/wirelessServer/Region\r\n");
  // Checked apart from the text, which has only 49 characters, while the length expected with it
  // is 128.
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(region.createXml(), kRegion);
  // With no `start` given, the first buffer must be one step, 16384, and the retry after error 43
  // must offer 32768. `extendedErrors` stays false, so error 1001 must not cause growth.
  ExpectGrowth(fetch, {.step = 16384, .limit = 1638400});
  SurvivesDamage<CBridgeRegion>(kRegion);
}

TEST(BridgeRegion, AFailureIsOnlyADebugLine) {
  CBridgeRegion region;
  const Observed seen = Refused(Into(region, CBridgeRegion::GetBridgeRegion), 7);

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(region.countryID, -1);
  // The login handle, which may vary, already reads `[user]` here, while the error code is the 7
  // that the device was told to fail with.
  EXPECT_EQ(
      seen.debugs,
      Texts("[kvd]failure to CBridgeRegion::GetBridgeRegion, userID = [user], error code = [7]"));
  EXPECT_EQ(seen.errors, Texts());
}

TEST(BridgeRegion, ReadsTheVerdict) {
  constexpr char kVerdict[] = R"(<ResponseStatus><requestURL>/r</requestURL>
    <statusCode>4</statusCode><statusString>Invalid</statusString>
    <subStatusCode>badRegion</subStatusCode></ResponseStatus>)";
  const CBridgeRegionRes verdict(kVerdict);

  EXPECT_EQ(verdict.statusCode, 4);
  EXPECT_EQ(Texts(verdict.requestURL, verdict.statusString, verdict.subStatusCode),
            Texts("/r", "Invalid", "badRegion"));
  SurvivesDamage<CBridgeRegionRes>(kVerdict);
}

TEST(BridgeRegion, CapabilitiesAreFetchedAndRead) {
  // The empty `WifiManualChannel` must count as a second pair, and the blank piece in `1,,86` must
  // be skipped, which leaves 1 and 86.
  constexpr char kReply[] = R"(<RegionCapabilities>
    <wifiAutoChannel>true</wifiAutoChannel><supportWifiEnhancement>true</supportWifiEnhancement>
    <supportRegion>true</supportRegion>
    <WifiManualChannelList>
      <WifiManualChannel><region>europe</region><channel>36,40</channel></WifiManualChannel>
      <WifiManualChannel/>
    </WifiManualChannelList>
    <countryID opt="1,,86"/>
  </RegionCapabilities>)";
  CBridgeRegionCapabilities cap;
  const Operation fetch = Into(cap, CBridgeRegionCapabilities::GetBridgeRegionCapabilities);

  EXPECT_EQ(Answered(fetch, kReply).Sent().line,
            "GET /KORVA/System/Network/wirelessServer/RegionCapabilities\r\n");
  EXPECT_EQ(List(cap.wifiAutoChannel, cap.supportWifiEnhancement, cap.supportRegion),
            List(true, true, true));
  const auto& channels = cap.wifiManualChannelList.wifiManualChannel;
  ASSERT_EQ(channels.size(), 2U);
  EXPECT_EQ(Texts(channels[0].region, channels[0].channel), Texts("europe", "36,40"));
  EXPECT_EQ(cap.countryID.opt, List(1, 86));

  // Reads into the record that the first reply has filled: an empty list element must leave the
  // list not present, while the root alone makes the record present.
  Answered(fetch, "<RegionCapabilities><WifiManualChannelList/></RegionCapabilities>");
  EXPECT_TRUE(cap.present);
  EXPECT_FALSE(cap.wifiManualChannelList.present);
  SurvivesDamage<CBridgeRegionCapabilities>(kReply);

  // Only a pair of the reading itself makes the list present.
  CWifiManualChannelList held;
  held.wifiManualChannel.emplace_back();
  held.Parse(XmlFixture("<WifiManualChannelList><Other/></WifiManualChannelList>").Element());
  EXPECT_FALSE(held.present);
}

}  // namespace
}  // namespace Orvane
