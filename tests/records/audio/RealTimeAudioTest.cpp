#include "Orvane/records/audio/RealTimeAudio.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(RealTimeAudio, WritesTheTwoWayLevel) {
  RealTimeEmegencyCfg cfg;
  cfg.audioLevel = -3;
  cfg.isBroadCast = true;

  EXPECT_EQ(RealTimeEmegencyCfg::StructToXML(cfg),
            "<TwoWayAudio " + RealTimeEmegencyCfg::GetVersion() + R"(>
<audioLevel>-3</audioLevel>
<isBroadCast>1</isBroadCast>
</TwoWayAudio>)");
}

template <class Cfg, class Get>
void ExpectVolumeWrittenAndRead(const std::string& root) {
  Cfg cfg;
  cfg.id = 2;
  cfg.type = "line";
  cfg.volume = 60;
  const std::string body = Cfg::StructToXML(cfg);

  const std::string list = root + "Volumelist>";
  const std::string item = root + "Vlome>";
  EXPECT_EQ(body, '<' + root + ' ' + Cfg::GetVersion() + ">\n<id>2</id>\n<" + list + '<' + item +
                      "\n<type>line</type>\n<volume>60</volume>\n</" + item + "\n</" + list +
                      "\n</" + root + '>');
  EXPECT_EQ(Get(body).volume, 60U);
  SurvivesDamage<Get>(body);
}

TEST(RealTimeAudio, WritesAndReadsVolumes) {
  ExpectVolumeWrittenAndRead<RealTimeAudioInCfg, RealTimeAudioInGet>("AudioIn");
  ExpectVolumeWrittenAndRead<RealTimeAudioOutCfg, RealTimeAudioOutGet>("AudioOut");

  const LogCapture log;
  EXPECT_EQ(RealTimeAudioInGet("<AudioIn><volume>5</volume></AudioIn>").volume, 0U);
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
  EXPECT_EQ(log.LastFunction(), "Orvane::RealTimeAudioInGet::Parse");
  const RealTimeAudioOutGet malformed("<AudioOut>");
  EXPECT_EQ(log.LastFunction(), "Orvane::RealTimeAudioOutGet::Parse");
}

TEST(RealTimeAudio, KeepsATestsStatusAsText) {
  constexpr char kAnswer[] = "<statusString>OK</statusString>";
  const LogCapture log;
  RealTimeAudioTest test(kAnswer);
  test.Parse("<other>1</other>");
  EXPECT_EQ(test.statusString, "");
  EXPECT_EQ(log.Errors(), Texts());

  test.Parse(kAnswer);
  EXPECT_EQ(test.statusString, "OK");
  SurvivesDamage<RealTimeAudioTest>(kAnswer);
}

TEST(RealTimeAudio, ListsTheInputModes) {
  constexpr char kCap[] = R"(<AudioInCap><audioInMode opt="mic,line"/></AudioInCap>)";
  AudioInVolumeCap cap;
  cap.Parse(kCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.audioInMode.opt, Texts("mic", "line"));
  SurvivesDamage<AudioInVolumeCap>(kCap);
}

}  // namespace
}  // namespace Orvane
