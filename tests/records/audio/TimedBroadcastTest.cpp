#include "Orvane/records/audio/CustomAudio.h"
#include "Orvane/records/audio/TimedBroadcast.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kWeek[] = R"({"startTime": "May", "stopTime": "June", "weeklyScheduleList": [
  {"dayOfWeek": 2, "scheduleList": [
    {"planSchemeExecID": 5, "beginTime": "08:00", "endTime": "08:05", "playMode": "loop",
     "operation": {"audioSource": "speech", "customAudioID": [3, 4], "audioLevel": 6,
                   "speechSynthesisContent": "Hello", "voiceType": "female", "audioVolume": 70,
                   "TTSLanguageType": "english"}}]},
  {"dayOfWeek": 3, "scheduleList": null}]})";

TEST(TimedBroadcast, WritesBackWhatItReadWithTheRequestsOwnKeys) {
  const std::string plan =
      R"("planSchemeID": "p-1", "planSchemeName": "Bell", "weklyScheduleInfo": )" +
      std::string(kWeek);
  const std::string reply = R"({"searchResultList": [{"broadcastPlanSchemeList": [{)" + plan + R"(,
    "dailyScheduleInfo": {"startTime": "July", "stopTime": "August", "dailyScheduleList": [{}]}}]}]})";
  TimedBroadcastTaskInfo task = TimedBroadcastFullTaskInfo(reply).searchResultList.at(0);
  task.terminalInfoList = {{7, {1, 2}}};

  EXPECT_TRUE(SameJson(task.Make(), R"({
    "TerminalInfoList": [{"terminalID": 7, "audioOutID": [1, 2]}],
    "broadcastPlanSchemeList": [{)" + plan +
                                        R"(, "enabled": true,
      "dailyscheduleInfo": {"startTime": "July", "stopTime": "August", "dailyScheduleList": [
        {"beginTime": "", "endTime": "", "playMode": "order",
         "operation": {"audioSource": "customAudio", "audioLevel": 0, "audioVolume": 100,
                       "voiceType": "male"}}]}}]})"));
  SurvivesDamage<TimedBroadcastFullTaskInfo>(reply);
}

TEST(TimedBroadcast, LeavesOutAScheduleWithoutAStart) {
  TimedBroadcastPlanInfo plan;
  plan.dailyScheduleInfo.dailyScheduleList.emplace_back();
  plan.weklyScheduleInfo.stopTime = "June";
  TimedBroadcastTaskInfo task;
  task.broadcastPlanSchemeList = {plan};

  EXPECT_TRUE(SameJson(task.Make(), R"({"broadcastPlanSchemeList": [
    {"planSchemeID": "", "planSchemeName": "", "enabled": true}]})"));
}

TEST(TimedBroadcast, ABadValueEndsOnlyItsOwnRecord) {
  TimedBroadcastTaskSchedule day;
  day.Parse(JsonFixture(R"({"scheduleList": [
    {"operation": {"audioLevel": 2, "audioVolume": "loud", "TTSLanguageType": "english"}},
    {"beginTime": "09:00"}]})")
                .Value());

  ASSERT_EQ(day.scheduleList.size(), 2U);
  EXPECT_EQ(day.scheduleList[0].operation.audioLevel, 2);
  EXPECT_EQ(day.scheduleList[0].operation.ttsLanguageType, "");
  EXPECT_EQ(day.scheduleList[1].beginTime, "09:00");

  const TimedBroadcastFullTaskInfo tasks(R"({"searchResultList": [
    "no task", {"broadcastPlanSchemeList": [{"planSchemeID": []}, {"planSchemeID": "p-2"}]}]})");
  EXPECT_EQ(tasks.searchResultList.at(1).broadcastPlanSchemeList.at(1).planSchemeID, "p-2");
}

TEST(TimedBroadcast, WritesASearch) {
  const TimedBroadcastTerminalInfo terminal;

  EXPECT_TRUE(SameJson(terminal.MakeJson(), R"({"terminalID": 1})"));
  EXPECT_TRUE(SameJson(TimedBroadcastPlanSchemeSearchCon{{terminal}, {"p-1"}}.MakeJson(),
                       R"({"terminalInfoList": [{"terminalID": 1}], "planSchemeID": ["p-1"]})"));
}

TEST(TimedBroadcast, ReadsTheResultOfEachPlan) {
  constexpr char kReply[] = R"({"statusCode": 4, "result": [
    {"planSchemeExecID": 7, "planSchemeID": "p-1", "errorType": ["busy"], "customAudioID": [3]},
    {}]})";
  const TimedBroadcastTaskRes reply(kReply);

  EXPECT_EQ(reply.status.statusCode, 4);
  ASSERT_EQ(reply.result.size(), 2U);
  EXPECT_EQ(List(reply.result[0].planSchemeExecID, reply.result[1].planSchemeExecID), List(7, 1));
  EXPECT_EQ(reply.result[0].planSchemeID, "p-1");
  EXPECT_EQ(reply.result[0].errorType, Texts("busy"));
  EXPECT_EQ(reply.result[0].customAudioID, List(3));
  SurvivesDamage<TimedBroadcastTaskRes>(kReply);
}

TEST(CustomAudio, IsListedAndSentWithoutItsIdentifier) {
  constexpr char kList[] = R"({"CustomAudioInfoList": [
    {"customAudioID": 3, "customAudioName": "Bell", "filePathType": "URL",
     "audioFileFormat": "wav", "audioFileSize": 4294967301},
    {"customAudioID": "bad"}, {"customAudioID": 5}]})";
  const std::vector<CustomAudioInfo> files = CustomAudioList(kList).customAudioInfoList;

  ASSERT_EQ(files.size(), 1U);
  EXPECT_EQ(files[0].customAudioID, 3);
  EXPECT_TRUE(SameJson(files[0].Make(), R"({"CustomAudioInfo": {"customAudioName": "Bell",
    "filePathType": "binary", "audioFileFormat": "wav", "audioFileSize": 5}})"));
  SurvivesDamage<CustomAudioList>(kList);
}

TEST(CustomAudio, ReadsRepliesWithTheirStatus) {
  constexpr char kReply[] = R"({"statusCode": 1, "customAudioID": 8,
    "childList": [{"childDevID": "c-1", "status": "playing"}]})";
  const CustomAudioRes added(kReply);
  const AudioStatusRes states(kReply);

  EXPECT_EQ(List(added.status.statusCode, added.customAudioID, states.status.statusCode),
            List(1, 8, 1));
  EXPECT_EQ(Texts(states.childList.at(0).childDevID, states.childList.at(0).status),
            Texts("c-1", "playing"));
  SurvivesDamage<CustomAudioRes>(kReply);
  SurvivesDamage<AudioStatusRes>(kReply);
}

}  // namespace
}  // namespace Orvane
