/*
 * Builds three video input records from literal XML and compares their fields with the text. No
 * request is made here; the constructors do the reading, and each full fixture is then passed on
 * to SurvivesDamage. The cases cover a repeated element, a nested path and a pair of flags.
 */
#include "Orvane/records/video/CEagleIsPTZChannel.h"
#include "Orvane/records/video/CVideoInputChannel.h"
#include "Orvane/records/video/VideoCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CVideoInputChannel, ReadsEachChannel) {
  constexpr char kChannels[] = R"(<VideoInputChannelList>
    <VideoInputChannel>
      <id>1</id><inputPort>2</inputPort><videoInputEnabled>true</videoInputEnabled>
      <name> Gate </name><videoFormat>PAL</videoFormat><portType>SDI</portType>
      <resDesc>1080P25</resDesc><channelType>optical</channelType>
      <channelDescription>north</channelDescription>
    </VideoInputChannel>
    <VideoInputChannel/>
  </VideoInputChannelList>)";
  const CVideoInputChannel list(kChannels);

  // The second channel element has no content and still counts, giving 2. The assertion has to
  // stop the test on a shorter list, because the next line indexes it.
  ASSERT_EQ(list.channels.size(), 2U);
  const CVideoInputChannelNode& gate = list.channels[0];
  // The name keeps the blanks around Gate, so text is not trimmed.
  EXPECT_EQ(Texts(gate.id, gate.inputPort, gate.name, gate.videoFormat, gate.portType, gate.resDesc,
                  gate.channelType, gate.channelDescription),
            Texts("1", "2", " Gate ", "PAL", "SDI", "1080P25", "optical", "north"));
  EXPECT_TRUE(gate.videoInputEnabled);
  EXPECT_EQ(CVideoInputChannelNode("<VideoInputChannel><id>7</id></VideoInputChannel>").id, "7");
  SurvivesDamage<CVideoInputChannel>(kChannels);
}

TEST(CEagleIsPTZChannel, FindsTheCameraInsideEachPanorama) {
  constexpr char kChannels[] = R"(<ChannelInfoList>
    <ChannelInfo>
      <PanoramaCamera><PTZCtrl><InsertChanNo>5</InsertChanNo></PTZCtrl></PanoramaCamera>
    </ChannelInfo>
    <ChannelInfo><PTZCtrl><InsertChanNo>6</InsertChanNo></PTZCtrl></ChannelInfo>
    <ChannelInfo>
      <PanoramaCamera><PTZCtrl><InsertChanNo>7</InsertChanNo></PTZCtrl></PanoramaCamera>
    </ChannelInfo>
  </ChannelInfoList>)";

  // Channel 6 is left out because its PTZCtrl lies directly under ChannelInfo, without a
  // PanoramaCamera around it.
  EXPECT_EQ(CEagleIsPTZChannel(kChannels).insertChanNo, List(5, 7));
  SurvivesDamage<CEagleIsPTZChannel>(kChannels);
}

TEST(VideoCap, ReadsBothFlags) {
  constexpr char kCap[] = R"(<VideoCap>
    <isSupportCounting>true</isSupportCounting>
    <isSupportMultiChannelCounting>1</isSupportMultiChannelCounting>
  </VideoCap>)";
  const VideoCap cap(kCap);

  // The second flag is written as 1 and must still read as true, whereas StreamingCap reads the
  // same text as false.
  EXPECT_TRUE(cap.present && cap.isSupportCounting && cap.isSupportMultiChannelCounting);
  SurvivesDamage<VideoCap>(kCap);
}

}  // namespace
}  // namespace Orvane
