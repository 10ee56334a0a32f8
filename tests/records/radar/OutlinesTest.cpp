#include "Checked.h"
#include "Orvane/records/radar/AlarmLineCfg.h"
#include "Orvane/records/radar/AlarmLineRuleCfg.h"
#include "Orvane/records/radar/PointCloudFilter.h"

namespace Orvane {
namespace {

/// Points as x, y, x, y and so on.
template <class Point>
std::vector<float> Flat(const std::vector<Point>& points) {
  std::vector<float> values;
  for (const auto& [x, y] : points) values.insert(values.end(), {x, y});
  return values;
}

TEST(AlarmLines, AreReadWithAStartPointEach) {
  const auto all = Checked<AllAlarmLineCfg>(R"({"statusCode": 1, "AlarmLineAll": [
    {"enable": true, "alarmLineNo": 2, "lineName": "gate",
     "StartCoordinate": {"positionX": 1, "positionY": 2.5},
     "CoordinateList": [{"positionX": 3, "lineSegmentDirection": 2147483647},
                        {"positionX": "4", "positionY": 5, "lineSegmentDirection": 8}],
     "coordinateDistance": [10, "x", 20]},
    {"enable": 1, "coordinateDistance": 5}]})");

  EXPECT_EQ(all.status.statusCode, 1);
  ASSERT_EQ(all.AlarmLineAll.size(), 2U);
  const StruAlarmLine& gate = all.AlarmLineAll[0];
  EXPECT_TRUE(gate.enable);
  EXPECT_EQ(gate.alarmLineNo, 2);
  EXPECT_EQ(gate.lineName, "gate");
  EXPECT_EQ(Flat(gate.CoordinateList), (std::vector<float>{1, 2.5, 3, 0, 0, 5}));
  EXPECT_EQ(gate.lineSegmentDirection, 2147483647) << "a float would not hold it";
  EXPECT_EQ(gate.coordinateDistance, List(10, 20));
  EXPECT_TRUE(gate.hasCoordinateDistance);
  const StruAlarmLine& bare = all.AlarmLineAll[1];
  EXPECT_FALSE(bare.enable);
  EXPECT_EQ(Flat(bare.CoordinateList), List(0.F, 0.F));
  EXPECT_FALSE(bare.hasCoordinateDistance);
}

TEST(AlarmLines, OneLineIsSentAsItWasRead) {
  constexpr char kLine[] = R"({"AlarmLine": {"enable": true, "lineName": "gate",
    "StartCoordinate": {"positionX": 1.0, "positionY": 2.5},
    "CoordinateList": [{"positionX": 3.0, "positionY": 4.0, "lineSegmentDirection": 2},
                       {"positionX": 5.0, "positionY": 6.0, "lineSegmentDirection": 2}],
    "coordinateDistance": [10]}})";
  auto line = Checked<AlarmLineCfg>(kLine);
  EXPECT_TRUE(SameJson(line.Make(), kLine));

  line.enable = false;
  EXPECT_TRUE(
      SameJson(line.Make(), R"({"AlarmLine": {"enable": false, "coordinateDistance": [10]}})"));
}

TEST(AlarmLines, OneLineGetsNoStartPointThatWasNotSent) {
  constexpr char kLine[] = R"({"AlarmLine": {"enable": true, "lineName": ""}})";
  EXPECT_TRUE(SameJson(AlarmLineCfg(kLine).Make(), kLine));
}

TEST(AlarmLineRules, AreReadAndSentWithoutTheirNumber) {
  const auto all = Checked<allAlarmLineRuleCfg>(R"({"AlarmRuleAll": {"RuleList": [
    {"alarmLineRuleNo": 1, "alarmLineNo1": 2, "alarmLineNo2": 3, "ruleType": 4, "distance": 5},
    {"ruleType": "1", "distance": 6}]}})");

  ASSERT_EQ(all.RuleList.size(), 2U);
  EXPECT_EQ(all.RuleList[0].alarmLineRuleNo, 1);
  EXPECT_EQ(all.RuleList[0].alarmLineNo1, 2);
  EXPECT_TRUE(SameJson(all.RuleList[0].Make(), R"({"AlarmRule":
    {"alarmLineNo1": 2, "alarmLineNo2": 3, "ruleType": 4, "distance": 5}})"));
  EXPECT_EQ(List(all.RuleList[1].ruleType, all.RuleList[1].distance), List(0, 6));
}

TEST(PointCloudFilter, AnAreaIsSentAsItWasRead) {
  const std::string text = R"({"id": 3, "enable": true, "areaName": "yard",
    "CoordinateList": [{"x": 1.0, "y": 2.0}, {"x": 3.5, "y": 4.0}], "coordinateDistance": [7]})";
  auto area = Checked<SinPointCloudFilterAreaCfg>(text);
  EXPECT_TRUE(SameJson(area.Make(), text));
  area.enable = false;
  EXPECT_TRUE(SameJson(area.Make(), R"({"id": 3, "enable": false, "coordinateDistance": [7]})"));

  const auto all =
      Checked<PointCloudFilterAreaCfg>(R"({"PointCloudFilterAreaList": [)" + text + "]}");
  EXPECT_EQ(Flat(all.PointCloudFilterAreaList.at(0).CoordinateList), List(1.F, 2.F, 3.5F, 4.F));
}

TEST(PointCloudFilter, ALineIsSentAsItWasRead) {
  const std::string text = R"({"id": 3, "enable": true, "lineName": "fence", "ruleType": 2,
    "StartCoordinate": {"x": 1.0, "y": 2.0}, "CoordinateList": [{"x": 3.5, "y": 4.0}],
    "coordinateDistance": [7]})";
  auto line = Checked<SinPointCloudFilterLineCfg>(text);
  EXPECT_TRUE(SameJson(line.Make(), text));
  line.enable = false;
  line.coordinateDistance.clear();
  EXPECT_TRUE(SameJson(line.Make(), R"({"id": 3, "enable": false, "ruleType": 2})"));

  const auto all =
      Checked<PointCloudFilterLineCfg>(R"({"PointCloudFilterLineList": [)" + text + "]}");
  EXPECT_EQ(all.PointCloudFilterLineList.at(0).lineName, "fence");
  EXPECT_EQ(Flat(all.PointCloudFilterLineList.at(0).CoordinateList), List(1.F, 2.F, 3.5F, 4.F));
}

TEST(PointCloudFilter, AVertexInheritsNothingFromTheOneBefore) {
  constexpr char kText[] = R"({"CoordinateList": [{"x": 1}, {"y": 2}, {"x": 3, "y": "4"}]})";

  EXPECT_EQ(Flat(SinPointCloudFilterAreaCfg(kText).CoordinateList),
            (std::vector<float>{1, 0, 0, 2, 3, 0}));
  EXPECT_EQ(Flat(SinPointCloudFilterLineCfg(kText).CoordinateList),
            (std::vector<float>{0, 0, 1, 0, 0, 2, 3, 0}));
}

TEST(PointCloudFilter, PointsPassThroughAsText) {
  constexpr char kPoints[] = R"({"coordinateList": "1,2;3,4"})";
  EXPECT_TRUE(SameJson(Checked<PointCloudFilterPointCfg>(kPoints).Make(), kPoints));
  EXPECT_EQ(PointCloudFilterPointCfg(R"({"coordinateList": 5})").coordinateList, "");
}

TEST(PointCloudFilter, ReadsTheLimits) {
  constexpr char kLimits[] = R"({"id": {"@min": 1, "@max": 8}, "maxLineSegmentNum": 10,
    "isSptCoordinateDistance": true, "ruleType": [3, 4, 5]})";

  const auto area = Checked<getPointCloudFilAreaCap>(kLimits);
  EXPECT_EQ(List(area.idMin, area.idMax, area.maxLineSegmentNum), List(1, 8, 10));
  EXPECT_TRUE(area.isSptCoordinateDistance);

  auto line = Checked<getPointCloudFilLineCap>(kLimits);
  EXPECT_EQ(List(line.idMin, line.idMax, line.maxLineSegmentNum), List(1, 8, 10));
  EXPECT_EQ(List(line.ruleType1, line.ruleType2), List(3, 4));
  line.Parse(R"({"maxLineSegmentNum": 2.5, "ruleType": [6]})");
  EXPECT_EQ(List(line.maxLineSegmentNum, line.ruleType1, line.ruleType2), List(10, 6, 4));
}

}  // namespace
}  // namespace Orvane
