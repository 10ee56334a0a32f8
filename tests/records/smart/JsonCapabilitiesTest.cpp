#include "Orvane/records/smart/DeeplyThinkBehaviorCap.h"
#include "Orvane/records/smart/MisinfoConfirmCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kBehavior[] = R"({
  "CountByTask": {"endTime": {"@max": 1.0, "@min": 2}, "startTime": {"@max": 3, "@min": 4}},
  "CountByTime": {"endTime": {"@max": "mistyped", "@min": 5}},
  "SearchCap": {"endTime": {"@max": 6, "@min": 7}, "eventTypes": {"@opt": ["run"]},
    "maxResults": {"@max": 8, "@min": 9}, "searchResultPosition": {"@max": 10, "@min": 11},
    "startTime": {"@max": 12, "@min": 13}, "dataSource": {"@opt": ["video"]}},
  "SituationStatistics": {"endTime": {"@max": 14, "@min": 15}, "reportType": {"@opt": ["daily"]},
    "ruleID": {"@max": 16, "@min": 17}, "startTime": {"@max": 18, "@min": 19},
    "taskID": {"@max": 20, "@min": 21}},
  "countByEventType": {"startTime": {"@max": 22}}})";

TEST(DeeplyThinkBehaviorCap, SkipsMistypedLimits) {
  const DeeplyThinkBehaviorCap cap(kBehavior);
  const auto& task = cap.countByTask;
  const auto& search = cap.searchCap;
  const auto& report = cap.situationStatistics;

  EXPECT_EQ(List(task.endTimeMax, task.endTimeMin, task.startTimeMax, task.startTimeMin),
            List(1, 2, 3, 4));
  EXPECT_EQ(List(cap.countByTime.endTimeMax, cap.countByTime.endTimeMin), List(0, 5));
  EXPECT_EQ(List(search.endTimeMax, search.endTimeMin, search.maxResultsMax, search.maxResultsMin,
                 search.searchResultPositionMax, search.searchResultPositionMin,
                 search.startTimeMax, search.startTimeMin),
            List(6, 7, 8, 9, 10, 11, 12, 13));
  EXPECT_EQ(List(report.endTimeMax, report.endTimeMin, report.ruleIDMax, report.ruleIDMin,
                 report.startTimeMax, report.startTimeMin, report.taskIDMax, report.taskIDMin),
            List(14, 15, 16, 17, 18, 19, 20, 21));
  EXPECT_EQ(List(search.eventTypes, search.dataSource, report.reportType),
            List(Texts("run"), Texts("video"), Texts("daily")));
  EXPECT_EQ(cap.countByEventType.startTimeMax, 22);
  SurvivesDamage<DeeplyThinkBehaviorCap>(kBehavior);
}

TEST(SituationAnalysisCap, AMissingFlagIsFalse) {
  constexpr char kSituation[] = R"({"isSupportAnalysisResult": true})";
  SituationAnalysisCap cap(kSituation);
  EXPECT_TRUE(cap.isSupportAnalysisResult);
  cap.Parse("{}");
  EXPECT_FALSE(cap.isSupportAnalysisResult);
  SurvivesDamage<SituationAnalysisCap>(kSituation);
}

TEST(MisinfoConfirmCap, ReadsEventsAndVerdicts) {
  constexpr char kConfirm[] = R"({"misinfoConfirmCap": {
    "eventType": {"@opt": ["line", "field"]}, "state": {"@opt": ["false alarm"]}}})";
  const MisinfoConfirmCap cap(kConfirm);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.eventType, Texts("line", "field"));
  EXPECT_EQ(cap.state, Texts("false alarm"));
  SurvivesDamage<MisinfoConfirmCap>(kConfirm);
}

}  // namespace
}  // namespace Orvane
