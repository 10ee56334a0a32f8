#include "Orvane/records/statistics/CPCDeviceGroupCap.h"
#include "Orvane/records/statistics/FaceFlowSupportCap.h"
#include "Orvane/records/statistics/IntersectionAnalysisCap.h"
#include "Orvane/records/statistics/WaitInLineDataSearchCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(WaitInLineDataSearchCap, ReadsTheReportsBesideTheDetection) {
  constexpr char kQueues[] = R"({"PersonQueueDetectionInfoCap": {},
    "PersonQueueCountingCap": {"reportType": {"@opt": "daily,weekly"}, "isSupportAverageTime": 0},
    "PersonQueueTimeCap": {"reportType": {"@opt": "monthly"}}})";
  const WaitInLineDataSearchCap cap(kQueues);

  EXPECT_TRUE(cap.present && cap.personQueueCountingCap.present && cap.personQueueTimeCap.present);
  EXPECT_EQ(cap.personQueueCountingCap.reportType, "daily,weekly");
  EXPECT_TRUE(cap.personQueueCountingCap.isSupportAverageTime) << "only false denies it";
  EXPECT_EQ(cap.personQueueTimeCap.reportType, "monthly");
  EXPECT_FALSE(PersonQueueCountingCap(JsonFixture(R"({"isSupportAverageTime": "false"})").Value())
                   .isSupportAverageTime);
  SurvivesDamage<WaitInLineDataSearchCap>(kQueues);
}

TEST(WaitInLineDataSearchCap, ABadReportEndsTheReadingWithoutAnException) {
  const WaitInLineDataSearchCap cap(R"({"PersonQueueCountingCap": 1, "PersonQueueTimeCap": {}})");

  EXPECT_TRUE(cap.personQueueCountingCap.present);
  EXPECT_FALSE(cap.present || cap.personQueueTimeCap.present);
  SurvivesDamage<PersonQueueCountingCap>(
      R"({"reportType": {"@opt": "a"}, "isSupportAverageTime": true})");
  SurvivesDamage<PersonQueueTimeCap>(R"({"reportType": {"@opt": "a"}})");
}

TEST(IntersectionAnalysisCap, FalseLeavesTheTagsUnset) {
  constexpr char kTags[] = R"({"IntersectionAnalysisCap": {"searchReportType": {"@opt": ["daily"]},
    "TagID": {"isSupportID": "any", "isSupportIDPoint": true, "isSupportIDDirection": "true"}}})";
  const IntersectionAnalysisCap cap(kTags);
  EXPECT_TRUE(cap.present && cap.isSupportID && cap.isSupportIDPoint && cap.isSupportIDDirection);
  EXPECT_EQ(cap.searchReportType, Texts("daily"));

  const IntersectionAnalysisCap denied(R"({"IntersectionAnalysisCap": {
    "TagID": {"isSupportID": false, "isSupportIDPoint": "TRUE", "isSupportIDDirection": 1}}})");
  EXPECT_FALSE(denied.isSupportID || denied.isSupportIDPoint || denied.isSupportIDDirection);
  const IntersectionAnalysisCap points(
      R"({"IntersectionAnalysisCap": {"TagID": {"isSupportIDPoint": true}}})");
  EXPECT_EQ(List(points.isSupportID, points.isSupportIDPoint, points.isSupportIDDirection),
            List(false, true, false));
  SurvivesDamage<IntersectionAnalysisCap>(kTags);
}

TEST(CPCDeviceGroupCap, NeedsRoomForAGroup) {
  const CPCDeviceGroupCap none(R"({"groupSize": 0})");
  EXPECT_TRUE(none.present);
  EXPECT_FALSE(none.isSupportGroup);
  EXPECT_TRUE(CPCDeviceGroupCap(R"({"groupSize": 1})").isSupportGroup);
  EXPECT_FALSE(CPCDeviceGroupCap("{}").present);
  SurvivesDamage<CPCDeviceGroupCap>(R"({"groupSize": 1})");
}

TEST(CPCDeviceGroupSearchCap, IsPresentWithAnyKey) {
  constexpr char kLimits[] = R"({"searchID": {"@min": 1, "@max": 2},
    "maxResultNumber": {"@min": 3, "@max": 4}, "maxResults": {"@min": 5, "@max": 6},
    "CameraGroupList": {"@size": 7}, "reportType": {"@opt": ["daily"]}})";
  const CPCDeviceGroupSearchCap cap(kLimits);

  EXPECT_EQ(List(cap.searchIDMin, cap.searchIDMax, cap.maxResultNumberMin, cap.maxResultNumberMax,
                 cap.maxResultsMin, cap.maxResultsMax, cap.CameraGroupListSize),
            List(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(cap.reportType, Texts("daily"));
  for (const std::string& key :
       Texts("searchID", "maxResultNumber", "maxResults", "CameraGroupList", "reportType")) {
    EXPECT_TRUE(CPCDeviceGroupSearchCap("{\"" + key + "\": {}}").present) << key;
  }
  EXPECT_FALSE(CPCDeviceGroupSearchCap("{}").present);
  SurvivesDamage<CPCDeviceGroupSearchCap>(kLimits);
}

TEST(CPCDeviceGroupChannelInfo, SkipsNullGroupsAndRules) {
  constexpr char kGroups[] = R"({"CameraGroupList": [null,
    {"groupID": "g1", "groupName": "Hall", "CameraRuleList": [{"channelID": 3}, null, {}]}, {}]})";
  const CPCDeviceGroupChannelInfo info(kGroups);

  EXPECT_TRUE(info.present);
  ASSERT_EQ(info.CameraGroupList.size(), 2U);
  EXPECT_EQ(info.CameraGroupList[0].groupID, "g1");
  EXPECT_EQ(info.CameraGroupList[0].groupName, "Hall");
  EXPECT_EQ(info.CameraGroupList[0].channelID, List(3, 0));
  EXPECT_FALSE(CPCDeviceGroupChannelInfo(R"({"CameraGroupList": [{}, "x"]})").present);
  SurvivesDamage<CPCDeviceGroupChannelInfo>(kGroups);
}

TEST(FaceFlowSupportCap, NeedsGenderAndThenAge) {
  const auto document = [](const std::string& attributes) {
    return "<CountingSearchCap><FaceAttribute>" + attributes +
           "</FaceAttribute></CountingSearchCap>";
  };
  const FaceFlowSupportCap both(document("<gender/><ageGroup/>"));
  EXPECT_TRUE(both.isSupportGender && both.isSupportAgeGroup);

  const LogCapture log;
  EXPECT_FALSE(FaceFlowSupportCap(document("<ageGroup/><gender/>")).isSupportGender);
  EXPECT_FALSE(FaceFlowSupportCap("<Other/>").isSupportGender);
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
  SurvivesDamage<FaceFlowSupportCap>(document("<gender/><ageGroup/>"));
}

}  // namespace
}  // namespace Orvane
