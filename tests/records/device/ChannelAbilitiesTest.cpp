#include "Orvane/records/device/BasicCapability.h"
#include "Orvane/records/device/ChannelInfoAbility.h"
#include "Orvane/records/device/DynChannelAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kChannelInfo[] =
    "<ChannelInfo><EagleEye><StreamFusion/><PanoramicMetaData/></EagleEye></ChannelInfo>";

TEST(ChannelInfoAbility, IsFetchedAndRead) {
  ChannelInfoAbility ability;
  const Operation fetch = Into(ability, ChannelInfoAbility::GetChannelInfoAbility, 5, "");
  const Observed seen = Answered(fetch, kChannelInfo);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kStandardAbility);
  EXPECT_EQ(seen.Sent().command, 4360U);
  EXPECT_EQ(seen.Sent().channel, 5);
  EXPECT_TRUE(ability.eagleEye.streamFusion);
  EXPECT_TRUE(ability.eagleEye.panoramicMetaData);
  EXPECT_EQ(Answered(fetch, "<ChannelInfo><EagleEye/></ChannelInfo>").error, 23U);
  EXPECT_EQ(ExpectGrowth(fetch, {.step = 16384, .limit = 163840, .extendedErrors = true}).errors,
            Texts("[KVD],failure to CCapabilityApp::GetChannelInfoAbility, userID = [user], error "
                  "code = [43]"));
  SurvivesDamage<ChannelInfoAbility>(kChannelInfo);
}

TEST(ChannelInfoAbility, TheCacheKeepsTheLastRecord) {
  ChannelInfoAbility found;
  EXPECT_TRUE(ChannelInfoAbility::SaveChannelInfoAbility(found, "gate", "1"));
  EXPECT_TRUE(
      ChannelInfoAbility::SaveChannelInfoAbility(ChannelInfoAbility(kChannelInfo), "gate", "1"));

  EXPECT_FALSE(ChannelInfoAbility::GetChannelInfoAbilityInCache(found, "gate", "2"));
  EXPECT_TRUE(ChannelInfoAbility::GetChannelInfoAbilityInCache(found, "gate", "1"));
  EXPECT_TRUE(found.present);
}

TEST(DynChannelAbility, IsFetchedAndRead) {
  constexpr char kReply[] = R"(<DynChannelAbility><channelNO>6</channelNO>
    <chanNICConfig><NICSelect>true</NICSelect><NICType opt="lan1,lan2"/></chanNICConfig>
    <Support3DPTZ>1</Support3DPTZ></DynChannelAbility>)";
  DynChannelAbility ability;
  const Operation fetch = Into(ability, DynChannelAbility::GetDynChannelAbility, 6);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_EQ(seen.Sent().command, 11U);
  EXPECT_EQ(seen.Sent().body,
            R"(<DynChannelAbility version="2.0"><channelNO>6</channelNO></DynChannelAbility>)");
  EXPECT_EQ(ability.channelNO, 6U);
  EXPECT_TRUE(ability.chanNICConfig.nicSelect);
  EXPECT_EQ(ability.chanNICConfig.nicType.opt, Texts("lan1", "lan2"));
  EXPECT_TRUE(ability.support3DPTZ);
  EXPECT_TRUE(Answered(fetch, "<DynChannelAbility/>").result);
  EXPECT_EQ(ability.channelNO, 4294967295U);
  ExpectGrowth(fetch, {.step = 8192, .limit = 81920, .extendedErrors = true});
  SurvivesDamage<DynChannelAbility>(kReply);
}

TEST(DynChannelAbility, TheCacheIsItsOwnAndKeepsTheFirstFlag) {
  BasicCapability::SaveIsSupper3DPTZAbility(true, "mast", "1");
  EXPECT_TRUE(DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(true, "mast", "1", 3));
  EXPECT_TRUE(DynChannelAbility::SaveIsSupper3DPTZAbilityWithChannel(false, "mast", "1", 3));

  bool supported = false;
  EXPECT_FALSE(DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(supported, "mast", "1", 0));
  EXPECT_TRUE(DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(supported, "mast", "1", 3));
  EXPECT_TRUE(supported);
}

}  // namespace
}  // namespace Orvane
