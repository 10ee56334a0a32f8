#include "Checked.h"
#include "Orvane/records/radar/RadarAutoGo.h"
#include "Orvane/records/radar/RadarChannels.h"
#include "Orvane/records/radar/RadarTracking.h"

namespace Orvane {
namespace {

TEST(RadarAutoGo, AStatusAndAPresetHaveTheirOwnOrders) {
  const auto now = Checked<GetRadarAutoGoPTZ>(R"(<PTZStatus><AbsoluteHigh>
    <elevation>10</elevation><azimuth>20</azimuth><absoluteZoom>3</absoluteZoom>
  </AbsoluteHigh></PTZStatus>)");
  const auto preset = Checked<GetRadarAutoGoPTZPresets>(R"(<PTZPreset><id>1</id><AbsoluteHigh>
    <azimuth>21</azimuth><elevation>11</elevation><absoluteZoom>4</absoluteZoom>
  </AbsoluteHigh></PTZPreset>)");

  EXPECT_EQ(List(now.elevation, now.azimuth, now.absoluteZoom), List(10, 20, 3));
  EXPECT_EQ(List(preset.elevation, preset.azimuth, preset.absoluteZoom), List(11, 21, 4));
}

TEST(RadarAutoGo, AnElementBeforeOneAlreadyReadIsNotSeen) {
  const auto now = GetRadarAutoGoPTZ(R"(<PTZStatus><AbsoluteHigh>
    <azimuth>20</azimuth><!-- turned --><elevation>10</elevation><absoluteZoom>3</absoluteZoom>
  </AbsoluteHigh></PTZStatus>)");
  const auto preset = GetRadarAutoGoPTZPresets(R"(<PTZPreset><AbsoluteHigh>
    <elevation>11</elevation><azimuth>21</azimuth><absoluteZoom>4</absoluteZoom>
  </AbsoluteHigh></PTZPreset>)");

  EXPECT_EQ(List(now.elevation, now.azimuth, now.absoluteZoom), List(10, 0, 3));
  EXPECT_EQ(List(preset.elevation, preset.azimuth, preset.absoluteZoom), List(0, 21, 4));
}

TEST(RadarAutoGo, IsReadFromXmlAndSentAsJson) {
  const auto park = Checked<SetRadarAutoGoCfg>("<ParkAction><enabled>true</enabled></ParkAction>");
  EXPECT_TRUE(
      SameJson(park.Make(), R"({"AutoGotoCfg": {"enable": true, "autoRecoveryTime": 10}})"));
}

TEST(RadarChannels, ReadsTheModelAndAChannelStatus) {
  EXPECT_EQ(Checked<GetReaderMode>("<DeviceInfo><model>R-60</model></DeviceInfo>").model, "R-60");

  const auto channel = Checked<GetRadarChannelStatus>(R"(<InputProxyChannelStatus><id>2</id>
    <sourceInputPortDescriptor><host>cam</host><port>80</port></sourceInputPortDescriptor>
    <online>1</online></InputProxyChannelStatus>)");
  EXPECT_TRUE(channel.present);
  EXPECT_EQ(Texts(channel.id, channel.sourceInputPortDescriptor), Texts("2", "cam80"));
  EXPECT_TRUE(channel.online);
  EXPECT_FALSE(
      GetRadarChannelStatus("<InputProxyChannelStatus><online>1</online></InputProxyChannelStatus>")
          .present);
}

TEST(RadarChannels, AChannelIsOnlineForTrueOrOne) {
  const std::pair<const char*, bool> rows[] = {
      {"1", true}, {"true", true}, {"yes", false}, {"TRUE", false}, {"", false}};
  for (const auto& [text, online] : rows) {
    const GetRadarChannelStatus channel(std::string("<InputProxyChannelStatus><online>") + text +
                                        "</online></InputProxyChannelStatus>");
    EXPECT_EQ(channel.online, online) << text;
  }
}

TEST(RadarChannels, ListsTheChannelsThatAreNotEmpty) {
  const auto list = Checked<RadarIPCListXML>(R"(<InputProxyChannelList>
    <InputProxyChannel><id>1</id><name>Gate</name><sourceInputPortDescriptor>
      <adminProtocol>plain</adminProtocol><addressingFormatType>ipaddress</addressingFormatType>
      <hostName>cam.example.com</hostName><ipAddress>192.0.2.7</ipAddress>
      <ipv6Address>2001:db8::7</ipv6Address><adminPortNo>8100</adminPortNo>
      <srcInputPort>4</srcInputPort><userName>guard</userName><password>example</password>
    </sourceInputPortDescriptor></InputProxyChannel>
    <InputProxyChannel/>
    <InputProxyChannel><sourceInputPortDescriptor/></InputProxyChannel>
  </InputProxyChannelList>)");

  ASSERT_EQ(list.RadarIPCList.size(), 2U);
  const RadarIPC& gate = list.RadarIPCList[0];
  const RadarIPCName& source = gate.sourceInputPortDescriptor;
  EXPECT_TRUE(gate.present && source.present);
  EXPECT_EQ(Texts(gate.id, gate.name, source.adminProtocol, source.addressingFormatType),
            Texts("1", "Gate", "plain", "ipaddress"));
  EXPECT_EQ(Texts(source.hostName, source.ipAddress, source.ipv6Address),
            Texts("cam.example.com", "192.0.2.7", "2001:db8::7"));
  EXPECT_EQ(Texts(source.adminPortNo, source.srcInputPort, source.userName, source.password),
            Texts("8100", "4", "guard", "example"));
  EXPECT_FALSE(list.RadarIPCList[1].present);
}

TEST(RadarChannels, LogsAnotherRoot) {
  const LogCapture log;
  EXPECT_TRUE(
      RadarIPCListXML("<InputProxyChannel><id>1</id></InputProxyChannel>").RadarIPCList.empty());
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
}

TEST(RadarAutoGo, LogsAnotherRootAndStaysOff) {
  const LogCapture log;
  const SetRadarAutoGoCfg park("<PTZStatus><enabled>true</enabled></PTZStatus>");
  EXPECT_FALSE(park.enable);
  EXPECT_EQ(park.autoRecoveryTime, 10);
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
}

TEST(RadarTracking, ForcesATarget) {
  EXPECT_TRUE(Checked<ForceTrackAbility>(R"({"ForceTrackCfgCap": {"enable": true}})").enable);

  const auto config = Checked<ForceTrackCfg>(R"({"ForceTrackCfg": {"time": 30, "enable": true}})");
  EXPECT_TRUE(config.enable);
  EXPECT_TRUE(SameJson(config.Make(), R"({"ForceTrackCfg": {"time": 30}})"));

  ForceTrackCtrl command;
  command.targetID = 7;
  command.Parse(R"({"statusCode": 1, "ForceTrackCtrl": {"targetID": 8}})");
  EXPECT_EQ(command.status.statusCode, 1);
  EXPECT_TRUE(SameJson(command.Make(), R"({"ForceTrackCtrl": {"targetID": 7}})"));
}

TEST(RadarTracking, MasterSlaveTrackingIsOffUnlessReported) {
  constexpr char kOn[] = R"({"MasterSlaveTracking": {"enable": true}})";
  auto tracking = Checked<RaderTrackingCfg>(kOn);
  EXPECT_TRUE(SameJson(tracking.Make(), kOn));
  tracking.Parse("{}");
  EXPECT_FALSE(tracking.enable);
}

TEST(RadarTracking, AnAbilityCountsWhenItsKeyIsListed) {
  auto tracking = Checked<RaderTrackingAbility>(R"({"MasterSlaveTrackingCap": {"enable": false}})");
  EXPECT_TRUE(tracking.enable);
  tracking.Parse("{}");
  EXPECT_FALSE(tracking.enable);

  const auto flags = [](const std::string& text) {
    const auto [preset, zone] = VideoLinkageAbility(text).linkage;
    return List(preset, zone);
  };
  constexpr char kLinkage[] =
      R"({"VideoLinkageCap": {"presetEnabled": false, "ZoneAssistLinkage": {}}})";
  EXPECT_EQ(flags(kLinkage), List(true, false));
  EXPECT_EQ(flags(R"({"VideoLinkageCap": {"ZoneAssistLinkage": {"id": 1}}})"), List(false, true));
  EXPECT_EQ(flags("{"), List(true, true));
  SurvivesDamage<VideoLinkageAbility>(kLinkage);
}

TEST(RadarTracking, ListsCamerasAndPreviewsAPosition) {
  const auto linked = Checked<RelatedIPCInfo>(R"({"RelatedIPCInfoList": [
    {"ip": "192.0.2.7", "channelID": 2, "angle": 30.5, "distance": 12}, null]})");
  ASSERT_EQ(linked.RelatedIPCInfoList.size(), 2U);
  const RelatedIPCEntry& camera = linked.RelatedIPCInfoList[0];
  EXPECT_EQ(camera.ip, "192.0.2.7");
  EXPECT_EQ(camera.channelID, 2);
  EXPECT_EQ(List(camera.angle, camera.distance), List(30.5F, 12.F));

  radarFieldPreviewctrlCfg preview;
  preview.positionX = 0.1F;
  EXPECT_TRUE(SameJson(preview.Make(), R"({"RadarFieldPreviewCtrl":
    {"TargetPosition": {"positionX": 0.10000000149011612, "positionY": 0.0}}})"));
}

}  // namespace
}  // namespace Orvane
