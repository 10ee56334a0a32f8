#include "Orvane/records/statistics/PersonQueue.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Columns = std::vector<std::vector<unsigned int>>;
constexpr unsigned int kOpen = PersonQueueDescriptionSet::kUnbounded;

TEST(PersonQueue, ACustomReportHasAnEndAndOpenBoundsAreLeftOut) {
  const PersonQueueCountingDescription description{
      "spare", "custom", "May", "June", {1, kOpen}, {{5, 10}, {kOpen, 30}, {kOpen, kOpen}}};

  EXPECT_TRUE(SameJson(description.Make(), R"({"PersonQueueCountingDescription": {
    "reportType": "custom", "startTime": "May", "endTime": "June", "customReportAccuracy": "day",
    "RuleList": [{"ruleID": 1}, {"ruleID": 4294967295}],
    "WaitTimeList": [{"minWaitTime": 5, "maxWaitTime": 10}, {"maxWaitTime": 30}, null]}})"));
}

TEST(PersonQueue, AnotherReportHasNoEnd) {
  const PersonQueueTimeDescription description{"", "daily", "May", "June", {}, {{2, 4}}};

  EXPECT_TRUE(SameJson(description.Make(), R"({"PersonQueueTimeDescription": {
    "reportType": "daily", "startTime": "May", "RuleList": null,
    "CountList": [{"minCount": 2, "maxCount": 4}]}})"));
}

TEST(PersonQueue, CountsReplaceEarlierOnesAndEndAtABadNumber) {
  const std::string reply = R"({"statusCode": 1, "PersonQueueCountingResult": {"RuleList": [
    {"ruleID": 1, "WaitTimeRangeList": [
      {"CountingInfoList": [{"count": 2, "averageTime": 3}, {"count": 4}]}, {}]},
    {"ruleID": 5, "WaitTimeRangeList": [{"CountingInfoList": [{"count": 6}, {"count": -1}]}]},
    {"ruleID": 7}]}})";
  PersonQueueCountingResult result(reply);
  result.Parse(reply);

  EXPECT_EQ(result.status.statusCode, 1);
  EXPECT_EQ(result.ruleID, List(1U, 5U));
  EXPECT_EQ(result.count, (Columns{{2, 4}, {}}));
  EXPECT_EQ(result.averageTime, (Columns{{3, 0}, {}}));
  SurvivesDamage<PersonQueueCountingResult>(reply);
}

TEST(PersonQueue, TimesReplaceEarlierOnes) {
  const std::string reply = R"({"PersonQueueTimeResult": {"RuleList": [
    {"ruleID": 1, "CountRangeList": [{"TimeInfoList": [{"time": 2}, {"time": 3}]}]},
    {"ruleID": 4, "CountRangeList": [{"TimeInfoList": [{"time": 5}]}]}]}})";
  PersonQueueTimeResult result(reply);
  result.Parse(reply);

  EXPECT_EQ(result.ruleID, List(1U, 4U));
  EXPECT_EQ(result.time, (Columns{{2, 3}, {5}}));
  SurvivesDamage<PersonQueueTimeResult>(reply);
}

}  // namespace
}  // namespace Orvane
