#include "Orvane/core/Errors.h"
#include "Orvane/records/video/FishEyeAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kFishEye[] = R"(<FishEyeAbility version="2.0">
  <channelNO>3</channelNO><correctMode opt="ptz,panorama"/><mountType opt="wall"/>
  <ChipCorrect><DisplayMode>
    <DisplayModeEntry><id>1</id><mountMode>ceiling</mountMode><mode opt="4,5"/></DisplayModeEntry>
    <DisplayModeEntry/>
    <DisplayModeEntry><id>2</id></DisplayModeEntry>
  </DisplayMode></ChipCorrect>
  <MotionDetectTrack><trackMode opt="auto"/></MotionDetectTrack>
</FishEyeAbility>)";

TEST(FishEyeAbility, IsFetchedAndRead) {
  FishEyeAbility ability;
  const Operation fetch = Into(ability, FishEyeAbility::GetFishEyeAbility, 3U, "mountType");
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  const Observed seen = Answered(fetch, kFishEye);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 1792U);
  EXPECT_EQ(seen.Sent().body, R"(<FishEyeIPCAbility version="2.0"><channelNO>3</channelNO>)"
                              "<mountType/></FishEyeIPCAbility>");
  EXPECT_EQ(ability.channelNO, 3U);
  EXPECT_EQ(ability.correctMode.opt, Texts("ptz", "panorama"));
  EXPECT_EQ(ability.mountType.opt, Texts("wall"));
  const auto& entries = ability.chipCorrect.displayMode.displayModeEntry;
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(List(entries[0].id, entries[1].id), List(1U, 2U));
  EXPECT_EQ(entries[0].mountMode, "ceiling");
  EXPECT_EQ(entries[0].mode.opt, List(4, 5));
  EXPECT_EQ(ability.motionDetectTrack.trackMode.opt, Texts("auto"));
  SurvivesDamage<FishEyeAbility>(kFishEye);

  // Only an entry that the reading appends makes the display modes present.
  DisplayMode held;
  held.displayModeEntry.emplace_back();
  held.Parse(XmlFixture("<DisplayMode><DisplayModeEntry/></DisplayMode>").First());
  EXPECT_FALSE(held.present);
  EXPECT_EQ(held.displayModeEntry.size(), 1U);
}

TEST(FishEyeAbility, RefusesAPartThatWouldChangeTheRequest) {
  FishEyeAbility ability;
  const Observed seen =
      Answered(Into(ability, FishEyeAbility::GetFishEyeAbility, 1U, "a/><b"), kFishEye);

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, kErrorInvalidArgument);
  EXPECT_TRUE(seen.requests.empty());
}

}  // namespace
}  // namespace Orvane
