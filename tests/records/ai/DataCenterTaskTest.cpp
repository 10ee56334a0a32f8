#include "Orvane/records/ai/DataCenterAITaskInfo.h"
#include "Orvane/records/ai/DataCenterTask.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(DataCenterTaskCond, HasABodyForEachSearch) {
  const DataCenterTaskCond search{"s", 1, 100, "camera", "running", true, "local"};

  EXPECT_TRUE(SameJson(search.Make(), R"({"searchResultPosition": 1, "maxResults": 100,
    "sourceType": "camera", "taskStatus": "running", "isAITask": true})"));
  EXPECT_TRUE(SameJson(search.MakeAnalyzeAI(), R"({"searchID": "s", "searchResultPosition": 1,
    "maxResults": 100, "taskSource": "local"})"));
  EXPECT_TRUE(SameJson(DataCenterTaskCond().Make(),
                       R"({"searchResultPosition": 0, "maxResults": 0, "isAITask": false})"));
  EXPECT_TRUE(SameJson(DataCenterAITaskInfoCondition{"t"}.Make(), R"({"taskID": "t"})"));
}

std::vector<std::string> TextsOf(const TaskInfo& task) {
  return Texts(task.taskID, task.taskName, task.taskStatus, task.streamType, task.taskPriority,
               task.algorithmType);
}

TEST(DataCenterTaskResult, ReadsFlatAndNestedTasks) {
  constexpr char kPage[] = R"({"statusCode": 1, "responseStatusStrg": "MORE", "numOfMatches": 6,
    "totalMatches": 9, "taskInfoList": [
      {"taskID": "a", "monitorPointIndexCode": "i", "monitorPointName": "p", "taskName": "n",
       "taskStatus": "s", "channel": 3, "streamType": "main", "taskPriority": 50,
       "algorithmType": "g", "smartRule": {"rulesParam": [
         {"scene": "yard", "ruleID": 1, "ruleCustomName": "gate", "eventType": "line"}]}},
      {"taskID": "b", "taskInfo": {"taskName": "m", "taskStatus": "t", "streamType": "sub",
       "taskPriority": 7, "algorithmType": "h", "stream": {"channelID": 4}, "videoChannelID": 8,
       "rule": {"smartRule": {"rulesParam": [{}, {}]}}}},
      {"taskInfo": {"videoChannelID": 5, "recordID": 8}}, {"taskInfo": {"recordID": 6}},
      {"taskInfo": {}}, {}]})";
  DataCenterTaskResult page;
  page.Parse(kPage);
  page.Parse("");

  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(List(page.jsonStatus.statusCode, page.numOfMatches, page.totalMatches), List(1, 6, 9));
  std::vector<int> channels;
  for (const TaskInfo& task : page.taskInfoList) channels.push_back(task.channel);
  ASSERT_EQ(channels, List(3, 4, 5, 6, -1, 0));
  const TaskInfo& flat = page.taskInfoList[0];
  EXPECT_EQ(TextsOf(flat), Texts("a", "n", "s", "main", "50", "g"));
  EXPECT_EQ(Texts(flat.monitorPointIndexCode, flat.monitorPointName), Texts("i", "p"));
  const TaskRuleInfo& rule = flat.rulesParam.at(0);
  EXPECT_EQ(Texts(rule.scene, rule.ruleID, rule.ruleCustomName, rule.eventType),
            Texts("yard", "1", "gate", "line"));
  EXPECT_EQ(TextsOf(page.taskInfoList[1]), Texts("b", "m", "t", "sub", "7", "h"));
  EXPECT_EQ(page.taskInfoList[1].rulesParam.size(), 2U);
  SurvivesDamage<DataCenterTaskResult>(kPage);
}

TEST(DataCenterTaskResult, LogsAndKeepsWhatIsHalfRead) {
  const LogCapture log;
  DataCenterTaskResult page;
  page.Parse(R"({"taskInfoList": [{}], "status": [
    {"taskID": "a", "channel": "3", "streamType": "main"}, null,
    {"smartRule": {"rulesParam": [{"ruleID": []}, {"ruleID": "r"}]}}]})");

  ASSERT_EQ(page.taskInfoList.size(), 3U);
  EXPECT_EQ(TextsOf(page.taskInfoList[0]), Texts("a", "", "", "", "", ""));
  EXPECT_EQ(page.taskInfoList[2].rulesParam.at(1).ruleID, "r");
  EXPECT_EQ(log.Infos(), Texts("TaskInfo::Parse failed.", "RuleInfo::Parse failed."));
}

TEST(DataCenterTaskResult, ReadsTheAIStatusList) {
  constexpr char kPage[] = R"({"responseStatus": "OK", "numOfMatches": 1, "totalMatches": 2,
    "MatchResults": [{"taskID": "a", "taskName": "n", "status": "s"}]})";
  DataCenterTaskResult page;
  page.ParseAnalyzeAI(kPage);

  EXPECT_EQ(page.responseStatusStrg, "OK");
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(1, 2));
  EXPECT_EQ(TextsOf(page.taskInfoList.at(0)), Texts("a", "n", "s", "", "", ""));
  SurvivesDamage(kPage, [&](const std::string& text) { page.ParseAnalyzeAI(text); });
}

/// Each source as "kind channel record code/stream rules".
std::vector<std::string> Summaries(const std::vector<DataCenterAITaskRuleInfo>& sources) {
  std::vector<std::string> lines;
  for (const DataCenterAITaskRuleInfo& source : sources) {
    std::string& line = lines.emplace_back();
    for (const int number : {source.sourceKind, source.channel, source.recordID}) {
      line += std::to_string(number) + ' ';
    }
    line += source.cameraIndexCode + '/' + source.streamID;
    for (const TaskRuleInfo& rule : source.rule.rulesParam) line += ' ' + rule.ruleID;
  }
  return lines;
}

TEST(DataCenterTaskResult, TellsVideoTasksFromPictureTasks) {
  constexpr char kList[] = R"({"Tasks": [
    {"taskID": "a", "taskName": "n", "taskSource": "local", "status": 1,
     "smartStreamList": [{"channel": 2, "cameraIndexCode": "c", "streamID": "s"}]},
    {"taskSource": "remote"}]})";
  DataCenterTaskResult list;
  list.ParseAnalyzeAIOP(kList, true);
  list.ParseAnalyzeAIOP(kList, false);

  const std::vector<TaskInfo>& tasks = list.taskInfoList;
  ASSERT_EQ(tasks.size(), 4U);
  EXPECT_EQ(TextsOf(tasks[0]), Texts("a", "n", "1", "", "", "10"));
  EXPECT_EQ(Texts(tasks[1].algorithmType, tasks[2].algorithmType, tasks[3].algorithmType),
            Texts("", "11", "11"));
  EXPECT_EQ(Summaries(tasks[0].smartStreamList), Texts("0 2 0 c/s"));
  EXPECT_TRUE(tasks[2].smartStreamList.empty());
  SurvivesDamage(kList, [&](const std::string& text) { list.ParseAnalyzeAIOP(text, true); });
}

TEST(DataCenterAITaskInfoResult, GivesEachSourceItsRulesAndItsOwnStream) {
  constexpr char kDetail[] = R"({"taskID": "t", "taskName": "n", "DataSource": {
    "channelList": [{"channel": 3, "rule": "{\"rulesParam\": [{\"ruleID\": \"r5\"}]}"}],
    "Channel": {"channels": [0, 2], "rule": "{\"rulesParam\": [{\"ruleID\": \"r4\"}]}"},
    "offlineVideoFile": {"recordID": 17, "rule": "{\"rulesParam\": [{\"ruleID\": \"r3\"}]}"},
    "StreamList": [{"cameraIndexCode": "b", "rule": "{\"rulesParam\": [{\"ruleID\": \"r2\"}]}"}],
    "Stream": {"cameraIndexCode": "a", "streamSourceType": "live",
               "rule": "{\"rulesParam\": [{\"ruleID\": \"r1\"}]}"}},
    "smartStreamList": [
      {"cameraIndexCode": "a", "streamID": "s1"},
      {"channel": 3, "cameraIndexCode": "b", "streamID": "s2"},
      {"cameraIndexCode": "17", "streamID": "s3"},
      {"channel": 0, "streamID": "s4"},
      {"channel": 2, "cameraIndexCode": "x", "streamID": "s5"},
      {"cameraIndexCode": "y", "streamID": "old"}, {"cameraIndexCode": "y", "streamID": "s6"},
      {"streamID": "s7"}]})";
  DataCenterAITaskInfoResult detail;
  detail.Parse(kDetail);

  EXPECT_EQ(Texts(detail.taskID, detail.taskName, detail.streamSourceType),
            Texts("t", "n", "live"));
  EXPECT_EQ(Summaries(detail.sourceList),
            Texts("1 0 0 a/s1 r1", "0 0 0 b/s2 r2", "2 0 17 17/s3 r3", "3 0 0 /s4 r4",
                  "3 2 0 /s5 r4", "3 3 0 / r5", "0 0 0 y/s6", "0 0 0 /s7"));
  SurvivesDamage<DataCenterAITaskInfoResult>(kDetail);
}

TEST(DataCenterAITaskInfoResult, ALoneSourceTakesOneStreamThatNamesNoSource) {
  DataCenterAITaskInfoResult detail;
  detail.Parse(R"({"DataSource": {"Stream": {"cameraIndexCode": "a", "rule": "no JSON"}},
    "smartStreamList": [{"streamID": "s1"}, {"streamID": "s2"}]})");

  EXPECT_EQ(Summaries(detail.sourceList), Texts("1 0 0 a/s1", "0 0 0 /s2"));
}

TEST(DataCenterAITaskInfoResult, AStreamOnChannelZeroJoinsAnEarlierOneOnChannelZero) {
  DataCenterAITaskInfoResult detail;
  detail.Parse(R"({"smartStreamList": [{"channel": 0, "streamID": "s1"},
    {"channel": 0, "streamID": "s2"}, {"streamID": "s3"}]})");

  EXPECT_EQ(Summaries(detail.sourceList), Texts("0 0 0 /s2", "0 0 0 /s3"));
}

TEST(DataCenterAITaskInfoResult, ManyRulesSharedByManyChannelsEndTheReading) {
  const auto channelsRead = [](const std::string& rules) {
    DataCenterAITaskInfoResult detail;
    detail.Parse(R"({"DataSource": {"Channel": {"channels": [)" + Repeated("1,", 999) +
                 R"(1], "rule": "{\"rulesParam\": [)" + rules + R"(]}"}}})");
    return detail.sourceList.size();
  };

  EXPECT_EQ(channelsRead(Repeated("{},", 31) + "{}"), 1000U);
  EXPECT_LT(channelsRead(Repeated("{},", 15999) + "{}"), 200U);
  EXPECT_LT(channelsRead(R"({\"scene\": \")" + std::string(1000000, 's') + R"(\"})"), 200U);
}

TEST(DataCenterAITaskInfoResult, ARuleThatIsNoTextEndsTheReading) {
  DataCenterAITaskInfoResult detail;
  detail.Parse(R"({"DataSource": {"StreamList": [{"cameraIndexCode": "a"}, {"rule": {}}, {}]}})");

  EXPECT_EQ(Summaries(detail.sourceList), Texts("0 0 0 a/"));
}

}  // namespace
}  // namespace Orvane
