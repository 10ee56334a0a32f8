#include "Orvane/records/device/InputProxyChannels.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(InputProxyChannels, ReadsTheIdentifiers) {
  constexpr char kChannel[] = R"(<InputProxyChannel>
    <id min="1" max="064"/><devIndex>a-17</devIndex>
  </InputProxyChannel>)";
  constexpr char kCap[] = R"(<InputProxyChannelListCap>
    <isSupportDevIndex>true</isSupportDevIndex>
  </InputProxyChannelListCap>)";
  const GetMaxChannels range(kChannel);

  EXPECT_EQ(Texts(range.idMin, range.idMax), Texts("1", "064"));
  EXPECT_TRUE(GetMaxChannels("<InputProxyChannel><id/></InputProxyChannel>").present);
  EXPECT_EQ(GetSubDeviceIDXML(kChannel).devIndex, "a-17");
  EXPECT_EQ(GetSubDeviceTransCapDXML(kCap).isSupportDevIndex, "true");
  SurvivesDamage<GetMaxChannels>(kChannel);
  SurvivesDamage<GetSubDeviceIDXML>(kChannel);
  SurvivesDamage<GetSubDeviceTransCapDXML>(kCap);
}

TEST(InputProxyChannels, ReadsTheStateOfOne) {
  constexpr char kStatus[] = R"(<InputProxyChannelStatus>
    <sourceInputPortDescriptor><streamType>auto</streamType></sourceInputPortDescriptor>
    <online>true</online>
    <chanDetectResult>connect</chanDetectResult><batteryPercentage>40</batteryPercentage>
  </InputProxyChannelStatus>)";
  constexpr char kBare[] = "<InputProxyChannelStatus><online>1</online></InputProxyChannelStatus>";
  const GetRadarChannelsStatus radar(kStatus);
  const ChannelsStatus camera(kStatus);

  EXPECT_TRUE(radar.present && radar.online);
  EXPECT_EQ(radar.sourceInputPortDescriptor.streamType, "auto");
  EXPECT_EQ(camera.chanDetectResult, "connect");
  EXPECT_EQ(camera.batteryPercentage, 40);
  EXPECT_FALSE(GetRadarChannelsStatus(kBare).present);
  EXPECT_EQ(ChannelsStatus(kBare).batteryPercentage, 101);
  SurvivesDamage<GetRadarChannelsStatus>(kStatus);
  SurvivesDamage<ChannelsStatus>(kStatus);
}

TEST(InputProxyChannels, ListsAllButEmptyOnes) {
  constexpr char kList[] = R"(<InputProxyChannelStatusList>
    <InputProxyChannelStatus>
      <id>1</id>
      <sourceInputPortDescriptor>
        <ipAddress>192.0.2.4</ipAddress><managePortNo>8100</managePortNo>
      </sourceInputPortDescriptor>
    </InputProxyChannelStatus>
    <InputProxyChannelStatus/>
    <InputProxyChannelStatus><id>3</id></InputProxyChannelStatus>
  </InputProxyChannelStatusList>)";
  const InputProxyChannelStatusList list(kList);

  ASSERT_EQ(list.channels.size(), 2U);
  EXPECT_EQ(list.channels[0].ipAddress, "192.0.2.4");
  EXPECT_EQ(list.channels[0].managePortNo, 8100);
  EXPECT_EQ(list.channels[1].id, "3");
  SurvivesDamage<InputProxyChannelStatusList>(kList);
}

}  // namespace
}  // namespace Orvane
