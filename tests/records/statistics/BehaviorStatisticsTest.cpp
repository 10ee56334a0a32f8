#include "Orvane/records/statistics/BehaviorStatistics.h"
#include "Orvane/records/statistics/SituationAnalysis.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Counts = std::map<std::string, int>;

const std::string kCounts = R"("totalCount": 9, "eventCount": [{"eventType": "run", "count": 3},
  {"eventType": "fall", "count": 1}, {"eventType": "run", "count": 5}])";

TEST(BehaviorStatistics, EveryRequestIsASpanOfTime) {
  for (const std::string& body :
       {BADescriptionByTime{"May", "June"}.Make(), BADescriptionByEventType{"May", "June"}.Make(),
        BADescriptionByTask{"May", "June"}.Make()}) {
    EXPECT_TRUE(SameJson(body, R"({"startTime": "May", "endTime": "June"})"));
  }
}

TEST(BehaviorStatistics, ByTimeReplacesAndKeepsTheFirstCount) {
  const std::string reply = R"({"ByTimeResult": [{"dataTime": "08:00", )" + kCounts + "}]}";
  BAResultByTime result(reply);
  result.Parse(reply);

  ASSERT_EQ(result.ByTimeResult.size(), 1U);
  EXPECT_EQ(result.ByTimeResult[0].dataTime, "08:00");
  EXPECT_EQ(result.ByTimeResult[0].eventCount, (Counts{{"fall", 1}, {"run", 3}}));
  SurvivesDamage<BAResultByTime>(reply);
}

TEST(BehaviorStatistics, ByEventTypeReplacesAndKeepsTheLastCount) {
  const std::string reply = R"({"ByEventTypeResult": {)" + kCounts + "}}";
  BAResultByEventType result;
  result.eventCount = {{"stale", 1}};
  result.Parse(reply);

  EXPECT_EQ(result.totalCount, 9);
  EXPECT_EQ(result.eventCount, (Counts{{"fall", 1}, {"run", 5}}));
  SurvivesDamage<BAResultByEventType>(reply);
}

TEST(BehaviorStatistics, ByTaskAppendsAndKeepsTheFirstCount) {
  const std::string reply =
      R"({"ByTaskResult": [{"taskID": "t-1", "taskName": "hall", )" + kCounts + "}]}";
  BAResultByTask result(reply);
  result.Parse(reply);

  ASSERT_EQ(result.ByTaskResult.size(), 2U);
  const BAResultTask& task = result.ByTaskResult[1];
  EXPECT_EQ(Texts(task.taskID, task.taskName), Texts("t-1", "hall"));
  EXPECT_EQ(task.eventCount, (Counts{{"fall", 1}, {"run", 3}}));
  SurvivesDamage<BAResultByTask>(reply);
}

TEST(BehaviorStatistics, RenamesOneSupportedEvent) {
  const std::string reply =
      R"({"SearchCap": {"eventTypes": {"@opt": ["attendedBaggage", "run"]}}})";

  EXPECT_EQ(BASupportEvents(reply).eventTypes, Texts("attendedBaggages", "run"));
  SurvivesDamage<BASupportEvents>(reply);
}

TEST(SituationAnalysis, WritesEveryText) {
  EXPECT_TRUE(SameJson(SituationAnalysisDescription{"t-1", "2", "daily", "May", ""}.Make(), R"({
    "taskID": "t-1", "ruleID": "2", "reportType": "daily", "startTime": "May", "endTime": ""})"));
}

TEST(SituationAnalysis, ReplacesItsListAndTakesOnlyWholeNumbers) {
  const std::string reply = R"({"SituationResult": [
    {"dateTime": "08:00", "personCount": 1, "enterRegionPeopleNum": 2, "leaveRegionPeopleNum": 3},
    {"personCount": "12", "enterRegionPeopleNum": 3.5, "leaveRegionPeopleNum": 4.0}]})";
  SituationAnalysisRst result(reply);
  result.Parse(reply);

  const auto numbers = [](const SituationResult& point) {
    return List(point.personCount, point.enterRegionPeopleNum, point.leaveRegionPeopleNum);
  };
  ASSERT_EQ(result.situationResults.size(), 2U);
  EXPECT_EQ(result.situationResults[0].dateTime, "08:00");
  EXPECT_EQ(numbers(result.situationResults[0]), List(1, 2, 3));
  EXPECT_EQ(numbers(result.situationResults[1]), List(0, 0, 4));
  SurvivesDamage<SituationAnalysisRst>(reply);
}

}  // namespace
}  // namespace Orvane
