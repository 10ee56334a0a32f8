#include "Orvane/records/video/CSingleVideoInputChannelNode.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kChannel[] = R"(<VideoInputChannel>
  <id>2</id><inputPort>5</inputPort><videoInputEnabled>true</videoInputEnabled><name>Gate</name>
  <videoFormat>PAL</videoFormat><portType>SDI</portType><resDesc>1080p</resDesc>
  <channelType>optical</channelType><channelDescription>north</channelDescription>
  <twoWayAudioChannelIDList>
    <twoWayAudioChannelID>3</twoWayAudioChannelID><twoWayAudioChannelID>4</twoWayAudioChannelID>
  </twoWayAudioChannelIDList>
</VideoInputChannel>)";

TEST(CSingleVideoInputChannelNode, IsFetchedAndRead) {
  CSingleVideoInputChannelNode input;
  const Operation fetch = Into(input, CSingleVideoInputChannelNode::GetSingleVideoInputCfg, 2);
  const Observed seen = Answered(fetch, kChannel);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/Video/inputs/channels/2\r\n");
  EXPECT_EQ(Texts(input.id, input.inputPort, input.name, input.videoFormat, input.portType,
                  input.resDesc, input.channelType, input.channelDescription),
            Texts("2", "5", "Gate", "PAL", "SDI", "1080p", "optical", "north"));
  EXPECT_TRUE(input.videoInputEnabled);
  EXPECT_EQ(input.twoWayAudioChannelIDList, List(3, 4));

  EXPECT_TRUE(
      Answered(fetch, "<VideoInputChannel><twoWayAudioChannelIDList/></VideoInputChannel>").result);
  EXPECT_EQ(Answered(fetch, "<VideoInputChannel/>").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<CSingleVideoInputChannelNode>(kChannel);
}

}  // namespace
}  // namespace Orvane
