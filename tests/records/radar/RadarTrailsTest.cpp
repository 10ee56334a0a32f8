#include "Checked.h"
#include "Orvane/records/radar/RadarSearchBrief.h"
#include "Orvane/records/radar/RadarTrailDetail.h"

namespace Orvane {
namespace {

const std::string kConditionLimits = R"("TrailInfoBriefCond": {
  "searchID": {"@min": 1, "@max": 2}, "searchResultPosition": {"@min": 3, "@max": 4},
  "maxResults": {"@min": 5, "@max": 6}, "startTime": {"@min": 7, "@max": 8}, "endTime": {"@min": 9},
  "zoneType": {"@opt": ["warning", 1]}, "ruleType": {"@opt": [11, "x"]},
  "alarmLineRuleNo": {"@min": 12, "@max": 13}})";

TEST(RadarSearchBrief, SendsOnlyTheConditionsThatAreSet) {
  RadarSearchBrief search;
  EXPECT_TRUE(SameJson(search.Make(), R"({"RadarTrailInfoBriefCond": {"searchID": "",
    "searchResultPosition": 0, "maxResults": 0, "ZoneInfoList": null, "AlarmLineList": null}})"));

  search.cond = {"s-1", 20, 10, "08:00", "09:00", {1}, 2, {3}};
  EXPECT_TRUE(SameJson(search.Make(), R"({"RadarTrailInfoBriefCond": {"searchID": "s-1",
    "searchResultPosition": 20, "maxResults": 10, "startTime": "08:00", "endTime": "09:00",
    "ZoneInfoList": [{"zoneNo": 1}], "ruleType": 2, "AlarmLineList": [{"alarmLineNo": 3}]}})"));
}

TEST(RadarSearchBrief, ReadsAPagePastAMistypedCount) {
  const auto search = Checked<RadarSearchBrief>(R"({"RadarTrailInfoBrief": {
    "searchID": "s-1", "responseStatusStrg": "MORE", "numOfMatches": "1", "totalMatches": 9,
    "InfoList": [{"trailID": 3, "targetID": 4, "targetType": "human", "time": "08:00"}]}})");

  const struTrailInfoBrief& page = search.result;
  const struBriefInfoList& trail = page.InfoList.at(0);
  EXPECT_EQ(Texts(page.searchID, page.responseStatusStrg, trail.targetType, trail.time),
            Texts("s-1", "MORE", "human", "08:00"));
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches, trail.trailID, trail.targetID),
            List(0, 9, 3, 4));
}

TEST(RadarSearchBrief, ReadsTheLimits) {
  const struTrailInfoBriefCap cap =
      Checked<RadarSearchBriefAbility>(R"({"TrailInfoBriefCap": {)" + kConditionLimits + "}}").cap;

  EXPECT_EQ(List(cap.searchIDMin, cap.searchIDMax, cap.searchResultPositionMin,
                 cap.searchResultPositionMax, cap.maxResultsMin, cap.maxResultsMax,
                 cap.startTimeMin, cap.startTimeMax, cap.endTimeMin, cap.endTimeMax),
            List(1, 2, 3, 4, 5, 6, 7, 8, 9, 0));
  EXPECT_EQ(cap.zoneTypeOpt, Texts("warning"));
  EXPECT_EQ(cap.ruleTypeOpt, List(11));
}

TEST(RadarTrackInfo, SendsNoEmptyList) {
  RadarTrackInfo search;
  EXPECT_TRUE(SameJson(search.Make(), R"({"TrailInfoCond": {"searchID": "",
    "searchResultPosition": 0, "maxResults": 0, "startTime": "", "endTime": ""}})"));

  search.cond = {"s-1", 20, 10, "08:00", "09:00", {{"yard", 1}}, {3}};
  EXPECT_TRUE(SameJson(search.Make(), R"({"TrailInfoCond": {"searchID": "s-1",
    "searchResultPosition": 20, "maxResults": 10, "startTime": "08:00", "endTime": "09:00",
    "ZoneInfoList": [{"zoneNo": 1}], "AlarmLineList": [{"alarmLineNo": 3}]}})"));
}

TEST(RadarTrackInfo, ReadsCamerasWithOrWithoutCoordinates) {
  const auto search = Checked<RadarTrackInfo>(R"({"TrailInfo": {
    "searchID": "s-1", "numOfMatches": 2, "totalMatches": [], "InfoList": [
      {"targetID": 4, "targetType": "human", "CoordinateList": [{"time": [], "angle": 1.5}]},
      {"CoordinateList": [], "CameraList": [{"port": 8100.5}]}]}})");

  const TrackInfoResult& page = search.result;
  ASSERT_EQ(page.InfoList.size(), 2U);
  EXPECT_EQ(Texts(page.searchID, page.InfoList[0].targetType), Texts("s-1", "human"));
  EXPECT_EQ(List(page.numOfMatches, page.InfoList[0].targetID), List(2, 4));
  EXPECT_EQ(page.InfoList[0].CoordinateList.at(0).angle, 1.5F);
  EXPECT_EQ(page.InfoList[1].CameraList.at(0).port, 8100);
}

TEST(RadarTrackInfo, AMistypedCountEndsThePage) {
  const RadarTrackInfo search(R"({"TrailInfo": {"numOfMatches": "1", "InfoList": [{}]}})");
  EXPECT_TRUE(search.result.InfoList.empty());
}

TEST(RadarTrackInfo, ReadsTheLimits) {
  auto limits = Checked<RadarTackInfoAbility>(R"({"RadarTrailInfoBriefCap": {"TrailInfoBrief": {
    "maxSize": 14, "targetID": {"@min": 15, "@max": 16}, "targetType": {"@opt": ["human"]},
    "maxCoordinateNum": 17},)" + kConditionLimits +
                                              "}}");

  EXPECT_EQ(Texts(limits.searchIDMin, limits.searchIDMax, limits.searchResultPositionMin,
                  limits.searchResultPositionMax, limits.maxResultsMin, limits.maxResultsMax,
                  limits.startTimeMin, limits.startTimeMax, limits.endTimeMin, limits.endTimeMax),
            Texts("1", "2", "3", "4", "5", "6", "7", "8", "9", "0"));
  EXPECT_EQ(List(limits.alarmLineRuleNoMin, limits.alarmLineRuleNoMax, limits.maxSize,
                 limits.targetIDMin, limits.targetIDMax, limits.maxCoordinateNum),
            List(12, 13, 14, 15, 16, 17));
  EXPECT_EQ(limits.zoneTypeOpt, Texts("warning"));
  EXPECT_EQ(limits.targetTypeOpt, Texts("human"));

  limits.Parse(R"({"RadarTrailInfoBriefCap": {"TrailInfoBriefCond": [],
    "TrailInfoBrief": {"targetID": [], "targetType": [], "maxCoordinateNum": 18}}})");
  EXPECT_EQ(List(limits.maxSize, limits.targetIDMax, limits.maxCoordinateNum), List(14, 16, 18));
}

TEST(RadarTrailDetail, IsAskedForAndRead) {
  RadarTrajectorID request;
  request.targetID = 7;
  EXPECT_TRUE(SameJson(request.Make(), R"({"TargetCfg": {"targetID": 7}})"));

  const auto trail = Checked<RadarTrailDetail>(R"({"TrailDetailInfo": {
    "targetID": 7, "targetType": "human", "alarmTime": "08:01",
    "CoordinateList": [{"time": "08:00", "angle": 1.5, "distance": 2}],
    "CameraList": [{"id": 3, "ip": "192.0.2.7", "port": 8100, "channel": 4}, {"port": "80"}],
    "AlarmInfoList": [{"hasWarningAreaAlarm": true}, {"hasWarningAreaAlarm": 1}],
    "AlarmLineInfoList": [{"hasAlarmTriggeredByAlarmLine": true}]}})");

  const TrackCoordinate& place = trail.CoordinateList.at(0);
  const TrackCamera& camera = trail.CameraList.at(0);
  EXPECT_EQ(Texts(trail.targetType, trail.alarmTime, place.time, camera.ip),
            Texts("human", "08:01", "08:00", "192.0.2.7"));
  EXPECT_EQ(List(trail.targetID, camera.id, camera.port, camera.channel), List(7, 3, 8100, 4));
  EXPECT_EQ(List(place.angle, place.distance), List(1.5F, 2.F));
  EXPECT_TRUE(trail.AlarmInfoList.at(0).hasWarningAreaAlarm);
  EXPECT_FALSE(trail.AlarmInfoList.at(1).hasWarningAreaAlarm);
  EXPECT_TRUE(trail.AlarmLineInfoList.at(0).hasAlarmTriggeredByAlarmLine);
}

TEST(RadarTrailDetail, ReadsTheLimitsAndTheSetting) {
  const auto limits = Checked<RadarTrailDetailAbility>(R"({"TrailDetailInfoCap": {
    "targetID": {"@min": 1, "@max": 2}, "targetType": ["human", 3], "maxCoordinateNum": 4}})");
  EXPECT_EQ(List(limits.cap.targetIDMin, limits.cap.targetIDMax, limits.cap.maxCoordinateNum),
            List(1, 2, 4));
  EXPECT_EQ(limits.cap.targetTypeOpt, Texts("human", "3"));

  EXPECT_EQ(Checked<RadarTrailCfg>(R"({"RadarTrail": {"trailNum": 5}})").trailNum, 5);
}

}  // namespace
}  // namespace Orvane
