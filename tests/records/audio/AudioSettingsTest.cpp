#include "Orvane/records/audio/AudioAbility.h"
#include "Orvane/records/audio/AudioCompliance.h"
#include "Orvane/records/audio/CAudioChannels.h"
#include "Orvane/records/audio/CAudioDectionCfg.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AudioAbility, IsFetchedAndRead) {
  constexpr char kAbility[] = "<AudioCap><other/><audioOutputNums>2</audioOutputNums></AudioCap>";
  AudioAbility ability;
  const Observed seen = Answered(Into(ability, AudioAbility::GetAudioAbility), kAbility);

  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/Audio/capabilities\r\n");
  EXPECT_TRUE(ability.present);
  EXPECT_EQ(ability.audioOutputNums, 2);
  SurvivesDamage<AudioAbility>(kAbility);
}

TEST(AudioAbility, LogsAFailureAndTheLimitInTheSameWords) {
  AudioAbility ability;
  const Operation get = Into(ability, AudioAbility::GetAudioAbility);
  const std::string failed = "[log2.0]AudioAbility:GetAudioAbility:TRV_SDK_STDXMLConfig failed";

  EXPECT_EQ(Refused(get, 7).errors, Texts(failed + "[errorcode:50-7]."));
  const Observed atLimit = ExpectGrowth(get, {.step = 16384, .limit = 16384000});
  EXPECT_EQ(atLimit.errors, Texts(failed + "[errorcode:50-43]."));
  EXPECT_EQ(atLimit.lastError.code, 0);
}

TEST(CAudioChannels, ReadsEveryChannel) {
  constexpr char kChannels[] = R"(<AudioChannelList>
    <AudioChannel>
      <id>1</id><enabled>true</enabled><type>audioOut</type><name>Hall &amp; stairs</name>
    </AudioChannel>
    <AudioChannel/>
  </AudioChannelList>)";
  const std::vector<CAudioChannelNode> channels = CAudioChannels(kChannels).audioChannelList;

  ASSERT_EQ(channels.size(), 2U);
  EXPECT_EQ(Texts(channels[0].id, channels[0].type, channels[0].name),
            Texts("1", "audioOut", "Hall & stairs"));
  EXPECT_TRUE(channels[0].enabled);
  EXPECT_EQ(channels[1].type, "audioIn");
  EXPECT_TRUE(CAudioChannelNode("<AudioChannel><enabled>1</enabled></AudioChannel>").enabled);
  EXPECT_EQ(CAudioChannelNode("<Other/>").type, "");
  SurvivesDamage<CAudioChannels>(kChannels);
}

TEST(AudioCompliance, IsAuthorizedUnlessItSaysOtherwise) {
  constexpr char kReply[] = R"({"audioEnabled": true, "authorizeState": "unauthorized"})";
  AudioComplianceGetInfo info(kReply);
  info.Parse("{}");
  EXPECT_TRUE(info.audioEnabled);
  EXPECT_FALSE(info.authorized);

  info.Parse(R"({"authorizeState": "pending"})");
  EXPECT_TRUE(info.authorized);
  SurvivesDamage<AudioComplianceGetInfo>(kReply);
}

TEST(AudioCompliance, SendsOnlyTheSwitchAndReadsOnlyTheStatus) {
  AudioComplianceSetInfo setting;
  setting.info.audioEnabled = true;
  setting.Parse(R"({"statusCode": 1, "audioEnabled": false})");

  EXPECT_EQ(setting.status.statusCode, 1);
  EXPECT_TRUE(SameJson(setting.Make(), R"({"audioEnabled": true})"));
}

TEST(CAudioDectionCfg, ReadsOnlyTheWrappedFlag) {
  constexpr char kReply[] =
      R"({"statusCode": 1, "enabled": false, "ManualFaceSnap": {"enabled": true}})";
  CAudioDectionCfg test(kReply);
  EXPECT_EQ(test.status.statusCode, 1);
  EXPECT_TRUE(test.enabled);

  EXPECT_TRUE(SameJson(test.Make(true), R"({"enabled": true})"));
  test.Parse(test.Make(true));
  EXPECT_FALSE(test.enabled) << "the body of a request holds the flag unwrapped";
  test.enabled = true;
  test.Parse("{}");
  EXPECT_FALSE(test.enabled);
  test.enabled = true;
  test.Parse("");
  EXPECT_TRUE(test.enabled);
  SurvivesDamage<CAudioDectionCfg>(kReply);
}

}  // namespace
}  // namespace Orvane
