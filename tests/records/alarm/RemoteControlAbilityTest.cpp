#include "Orvane/records/alarm/RemoteControlAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kRemoteControlAbility[] = R"(<RemoteControlAbility>
  <channelNO>2</channelNO>
  <TeleControl>
    <alarm>true</alarm>
    <study>true</study>
  </TeleControl>
</RemoteControlAbility>)";

TEST(RemoteControlAbility, IsFetchedAndRead) {
  RemoteControlAbility read;
  const Observed seen = Answered(Into(read, RemoteControlAbility::GetRemoteControlAbility, 1U),
                                 kRemoteControlAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(
      seen.Sent().body,
      R"(<RemoteControlAbility version="2.0"><channelNO>1</channelNO></RemoteControlAbility>)");
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.channelNO, 2U);
  EXPECT_TRUE(read.teleControl.alarm);
  EXPECT_TRUE(read.teleControl.study);
  SurvivesDamage<RemoteControlAbility>(kRemoteControlAbility);
}

TEST(RemoteControlAbility, ReportsAReplyPastTheLimit) {
  RemoteControlAbility read;
  const Observed seen = ExpectGrowth(Into(read, RemoteControlAbility::GetRemoteControlAbility, 1U),
                                     {.step = 8192, .limit = 819200, .extendedErrors = true});

  EXPECT_EQ(seen.debugs, Texts("[kvd]failure to CCapabilityApp::GetRemoteControlAbility, userID = "
                               "[user], error code = [43]"));
  EXPECT_EQ(seen.errors, Texts("[KVD]Failure to CCapabilityApp::GetRemoteControlAbility, userID = "
                               "[user], error code = [43]"));
}

TEST(RemoteControlAbility, TakesOnlyTheWordTrueButCountsAnyFlag) {
  const RemoteControlAbility read(
      "<RemoteControlAbility><TeleControl><alarm>1</alarm></TeleControl></RemoteControlAbility>");

  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.teleControl.present);
  EXPECT_FALSE(read.teleControl.alarm);
}

}  // namespace
}  // namespace Orvane
