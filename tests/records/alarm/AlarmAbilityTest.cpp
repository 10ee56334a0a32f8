#include <thread>

#include "Orvane/records/alarm/AlarmAbility.h"
#include "Orvane/records/alarm/AlarmForHelpAbility.h"
#include "Orvane/records/alarm/LightAlarmCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Handle = AlarmHandleType;

constexpr char kAlarmAbility[] = R"(<AlarmAbility><channelEntry>
  <channelID>3</channelID>
  <PIRAlarm>
    <enabled opt="true"/><alarmTime>15</alarmTime><alarmHandleType opt="monitor,record"/>
  </PIRAlarm>
  <wirelessAlarm>
    <enabled opt="true,false"/><wirelessAlarmID min="1" max="8"/>
    <alarmHandleType opt="uploadftp,audio"/>
  </wirelessAlarm>
  <CallHelpAlarm><enabled opt="true"/><alarmHandleType opt="center,uploadftp"/></CallHelpAlarm>
</channelEntry></AlarmAbility>)";

constexpr char kUploadsByFtp[] = R"(<BasicCapability>
  <SoftwareCapability><UploadFTP>1</UploadFTP></SoftwareCapability></BasicCapability>)";

TEST(AlarmAbility, IsFetchedAndRead) {
  SimulatedDevice device;
  device.On(10, {kAlarmAbility}).On(1, {kUploadsByFtp});
  AlarmAbility ability;
  const Observed seen = Observe(Into(ability, AlarmAbility::GetAlarmAbility, 3U), device);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().body,
            R"(<AlarmAbility version="2.0"><channelID>3</channelID></AlarmAbility>)");
  EXPECT_EQ(seen.requests.size(), 2U) << "one list lacks the FTP upload";
  const channelEntry& entry = ability.channelEntry;
  EXPECT_EQ(entry.channelID, 3U);
  EXPECT_TRUE(entry.pirAlarm.enabled);
  EXPECT_TRUE(entry.pirAlarm.hasAlarmTime);
  EXPECT_EQ(entry.pirAlarm.alarmTime, 15U);
  EXPECT_EQ(entry.pirAlarm.alarmHandleType, List(Handle::kMonitor, Handle::kUploadFtp));
  EXPECT_FALSE(entry.wirelessAlarm.enabled) << "two options settle nothing";
  EXPECT_EQ(entry.wirelessAlarm.wirelessAlarmID, Range(1, 8));
  EXPECT_EQ(entry.wirelessAlarm.alarmHandleType, List(Handle::kUploadFtp, Handle::kAudio));
  EXPECT_TRUE(entry.callHelpAlarm.enabled);
  EXPECT_EQ(entry.callHelpAlarm.alarmHandleType, List(Handle::kCenter, Handle::kUploadFtp));

  const XmlFixture source(R"(<CallHelpAlarm><alarmHandleType opt="audio"/></CallHelpAlarm>)");
  EXPECT_EQ(CallHelpAlarm(source.First()).alarmHandleType, List(Handle::kAudio, Handle::kUploadFtp))
      << "outside a fetch, the device of the latest one is asked";
  SurvivesDamage<AlarmAbility>(kAlarmAbility);
}

TEST(AlarmAbility, FetchesAtTheSameTimeEachAskTheirOwnDevice) {
  constexpr std::size_t kRounds = 200;
  const auto fetchRepeatedly = [] {
    SimulatedDevice device;
    device.On(10, {kAlarmAbility}).On(1, {kUploadsByFtp});
    AlarmAbility ability;
    unsigned int error = 0;
    for (std::size_t round = 0; round < kRounds; ++round) {
      AlarmAbility::GetAlarmAbility(ability, error, device.Handle(), 1);
    }
    return device.Requests().size();
  };
  std::thread other([&] { EXPECT_EQ(fetchRepeatedly(), 2 * kRounds); });
  EXPECT_EQ(fetchRepeatedly(), 2 * kRounds);
  other.join();
}

TEST(AlarmAbility, FailsWithoutAnAlarmSourceOrPastTheLimit) {
  AlarmAbility ability;
  const Operation fetch = Into(ability, AlarmAbility::GetAlarmAbility, 0U);
  const Observed bare = Answered(fetch, R"(<AlarmAbility><channelEntry><channelID>1</channelID>
    <PIRAlarm><enabled/></PIRAlarm></channelEntry></AlarmAbility>)");
  EXPECT_FALSE(bare.result);
  EXPECT_EQ(bare.error, 23U);

  const Observed seen = ExpectGrowth(fetch, {.step = 8192, .limit = 81920, .extendedErrors = true});
  EXPECT_EQ(seen.debugs, Texts("[KVD]failure to CCapabilityApp::GetAlarmAbility, userID = [user], "
                               "error code = [43]"));
  EXPECT_EQ(seen.errors, seen.debugs);
}

TEST(AlarmAbility, LogsItsReadingUnderParseAndItsRequestUnderTheFetch) {
  constexpr char kOtherRoot[] = "<AlarmHostAbility/>";
  LogCapture log;
  AlarmAbility ability(kOtherRoot);
  EXPECT_EQ(log.LastFunction(), "Orvane::AlarmAbility::Parse");
  const Operation fetch = Into(ability, AlarmAbility::GetAlarmAbility, 0U);
  Refused(fetch, 7);
  EXPECT_EQ(log.LastFunction(), "Orvane::AlarmAbility::GetAlarmAbility");
  for (const char* reply : {kOtherRoot, "<AlarmAbility>"}) {
    Answered(fetch, reply);
    EXPECT_EQ(log.LastFunction(), "Orvane::AlarmAbility::Parse") << reply;
  }
}

TEST(AlarmForHelpAbility, IsTrueOnlyWithCommands) {
  constexpr char kReply[] =
      R"(<EmergencyAlarmResponseCtrl><command opt="answer,reject"/></EmergencyAlarmResponseCtrl>)";
  AlarmForHelpAbility ability;
  const Operation fetch = Into(ability, AlarmForHelpAbility::GetAlarmForHelpAbility, 4U);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kStandardAbility);
  EXPECT_EQ(seen.Sent().command, 2222U);
  EXPECT_EQ(seen.Sent().channel, 4);
  EXPECT_EQ(ability.command.opt, Texts("answer", "reject"));
  EXPECT_FALSE(Answered(fetch, "<EmergencyAlarmResponseCtrl/>").result);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<AlarmForHelpAbility>(kReply);
}

TEST(AlarmForHelpIntercomStatus, IsAskedOnceAndAddsToTheRecord) {
  constexpr char kReply[] = R"(<AudioChannelStatus>
    <free>1,,2</free><intercom>3</intercom><broadcast>4,5</broadcast></AudioChannelStatus>)";
  AlarmForHelpIntercomStatus status;
  const Operation fetch =
      Into(status, AlarmForHelpIntercomStatus::GetAlarmForHelpIntercomStatus, 0U);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_EQ(seen.Sent().line, "GET /KORVA/SecurityCP/BasicParam/AudioChannelStatus\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  EXPECT_EQ(seen.Sent().replyBufferSize, 5120U);
  EXPECT_EQ(status.free, List(1, 2));
  EXPECT_EQ(status.intercom, List(3));

  constexpr char kNoneFree[] = "<AudioChannelStatus><free/></AudioChannelStatus>";
  EXPECT_TRUE(Answered(fetch, kNoneFree).result);
  EXPECT_TRUE(status.free.empty());
  EXPECT_EQ(status.broadcast, List(4, 5));
  EXPECT_TRUE(AlarmForHelpIntercomStatus(kNoneFree).present);

  const Observed tooLarge = Refused(fetch, 43);
  EXPECT_FALSE(tooLarge.result);
  EXPECT_EQ(tooLarge.requests.size(), 1U);
  EXPECT_EQ(tooLarge.lastError.code, 43);
  SurvivesDamage<AlarmForHelpIntercomStatus>(kReply);
}

TEST(AlarmForAudioDection, OnlyTheWordFalseDeniesTheTest) {
  const auto reply = [](const std::string& text) {
    return "<AudioCap><isSupportAudioTest>" + text + "</isSupportAudioTest></AudioCap>";
  };
  AlarmForAudioDection audio;
  const Operation fetch = Into(audio, AlarmForAudioDection::GetAlarmForAudioDection, 0U);
  for (const std::string& text : Texts("true", "false", "0", "")) {
    EXPECT_EQ(Answered(fetch, reply(text)).Sent().line, "GET /KORVA/System/Audio/capabilities\r\n");
    EXPECT_TRUE(audio.present);
    EXPECT_EQ(audio.isSupportAudioTest, text != "false") << text;
  }
  SurvivesDamage<AlarmForAudioDection>(reply("true"));
}

TEST(LightAlarmCap, IsFetchedAndRead) {
  constexpr char kReply[] = R"(<EventTriggersCap>
    <isSupportWhiteLightAction>true</isSupportWhiteLightAction>
    <isSupportAudioTrigger>1</isSupportAudioTrigger></EventTriggersCap>)";
  LightAlarmCap cap;
  const Operation fetch = Into(cap, LightAlarmCap::GetLightAlarmCapability);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Event/triggersCap");
  EXPECT_EQ(seen.Sent().lineLength, 28U);
  EXPECT_TRUE(cap.isSupportWhiteLightAction);
  EXPECT_TRUE(cap.isSupportAudioTrigger);
  EXPECT_EQ(Answered(fetch, "<EventTriggersCap/>").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<LightAlarmCap>(kReply);
}

TEST(LightAlarmCap, WritesTheTriggers) {
  setLightAlarmConfig light;
  light.triggerType = "start";
  light.frequency = 3;

  EXPECT_TRUE(SameJson(light.Make(),
                       R"({"whiteLightAlarmTrigger": {"triggerType": "start", "frequency": 3}})"));
  EXPECT_TRUE(SameJson(setAudioAlarmConfig().Make(),
                       R"({"AudioAlarmTrigger": {"triggerType": "", "frequency": 0}})"));
}

}  // namespace
}  // namespace Orvane
