#include "Orvane/records/statistics/FramePeopleSearch.h"
#include "Orvane/records/statistics/HumanTemperatureSearch.h"
#include "Orvane/records/statistics/IntersectionAnalysis.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kIntersection[] = R"({"IntersectionAnalysis": {
  "Region": [{"x": 10, "y": 20}, {"x": 30.5}],
  "TagID": [{"ID": "A", "Point": {"x": 1}, "iconStartPoint": {"x": 2}, "iconEndPoint": {"y": 3}}]}})";

TEST(FramePeopleSearch, WritesASpanWithoutBoundsAsNull) {
  FramePeopleSearchCondition search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.timeSpanList = {{}, {"", "07:00"}, {"08:00", "09:00"}};
  search.channelID = {3, 1};

  EXPECT_TRUE(SameJson(FramePeopleSearchCondition().CreatJsonParser(search), R"({"searchID": "s-1",
    "searchResultPosition": 20, "maxResults": 10, "channelID": [3, 1],
    "timeSpanList": [null, {"endTime": "07:00"}, {"startTime": "08:00", "endTime": "09:00"}]})"));
}

TEST(FramePeopleSearch, ReadsAPage) {
  constexpr char kPage[] = R"({"totalMatches": 30,
    "MatchResults": [{"time": "08:00", "channel": 3, "peopleNumber": 12, "pictureURL": "/snap/1"}]})";
  const FramePeopleSearchResult page(kPage);
  const FramePeopleSearchData& frame = page.MatchResults.at(0);

  EXPECT_EQ(List(page.totalMatches, frame.channel, frame.peopleNumber), List(30, 3, 12));
  EXPECT_EQ(Texts(frame.time, frame.pictureURL), Texts("08:00", "/snap/1"));
  SurvivesDamage<FramePeopleSearchResult>(kPage);
}

TEST(HumanTemperatureSearch, AsksForAndReadsAReport) {
  HumanTemperatureDescription search;
  search.reportType = "daily";
  search.startTime = "05-01";
  search.endTime = "05-02";
  search.channel = "3";
  EXPECT_TRUE(SameJson(HumanTemperatureDescription().CreatJsonParser(search), R"({
    "reportType": "daily", "startTime": "05-01", "endTime": "05-02", "channel": "3"})"));

  constexpr char kReport[] = R"({"numOfMatches": 1, "matchList": [{
    "timeSpan": {"startTime": "08:00", "endTime": "09:00"}, "totalPersonCount": 9,
    "abnormalTempPersonCount": 2, "normalTempPersonCount": 7, "noMaskPersonCount": 4}]})";
  const HumanTemperatureSearchResult report(kReport);
  const struTempTargets& hour = report.matchList.at(0);
  EXPECT_EQ(Texts(hour.timeSpan.startTime, hour.timeSpan.endTime), Texts("08:00", "09:00"));
  EXPECT_EQ(List(report.numOfMatches, hour.totalPersonCount, hour.abnormalTempPersonCount,
                 hour.normalTempPersonCount, hour.noMaskPersonCount),
            List(1, 9, 2, 7, 4));
  SurvivesDamage<HumanTemperatureSearchResult>(kReport);
}

TEST(IntersectionAnalysis, ASecondConfigurationReplacesTheFirst) {
  IntersectionAnalysisConfig config(kIntersection);
  config.Parse(kIntersection);

  ASSERT_EQ(config.Region.size(), 2U);
  EXPECT_EQ(List(config.Region[0].y, config.Region[1].x), List(20.0F, 30.5F));
  ASSERT_EQ(config.TagID.size(), 1U);
  const IntersectionAnalysisTagIDInfo& tag = config.TagID[0];
  EXPECT_EQ(tag.ID, "A");
  EXPECT_EQ(List(tag.Point.x, tag.iconStartPoint.x, tag.iconEndPoint.y), List(1.0F, 2.0F, 3.0F));
  SurvivesDamage<IntersectionAnalysisConfig>(kIntersection);
}

TEST(IntersectionAnalysis, ABadRegionKeepsTheEarlierTags) {
  IntersectionAnalysisConfig config(kIntersection);
  config.Parse(R"({"IntersectionAnalysis": {"Region": [{"x": 1}, {"x": "2"}], "TagID": []}})");

  EXPECT_EQ(config.Region.size(), 1U);
  EXPECT_EQ(config.TagID.size(), 1U);
}

TEST(IntersectionAnalysis, NarrowsEachCoordinateFromADouble) {
  // A double rounds -(2^60 + 2^36 + 1) onto the middle of two floats, and from there it goes even.
  const IntersectionAnalysisConfig config(R"({"IntersectionAnalysis": {
    "Region": [{"x": -1152921573326323713, "y": 0.5}],
    "TagID": [{"iconEndPoint": {"y": -1152921573326323713}}]}})");

  ASSERT_EQ(config.Region.size(), 1U);
  ASSERT_EQ(config.TagID.size(), 1U);
  EXPECT_EQ(List(config.Region[0].x, config.Region[0].y, config.TagID[0].iconEndPoint.y),
            List(-0x1p60F, 0.5F, -0x1p60F));
}

TEST(IntersectionAnalysis, AsksForPagesAndAppendsThem) {
  const IntersectionAnalysisCondition search{"s-1", 20, -1, 10, "daily", "05-01", "05-02", "A"};
  EXPECT_TRUE(SameJson(search.Make(), R"({"searchID": "s-1", "searchResultPosition": 20,
    "maxResultNumber": -1, "maxResults": 10, "reportType": "daily", "startTime": "05-01",
    "endTime": "05-02", "entranceID": "A"})"));

  constexpr char kPage[] =
      R"({"totalMatches": 30, "Data": [{"startID": "A", "endID": "B", "PDC": 5}]})";
  IntersectionAnalysisResult page(kPage);
  page.Parse(kPage);
  ASSERT_EQ(page.Data.size(), 2U);
  EXPECT_EQ(Texts(page.Data[1].startID, page.Data[1].endID), Texts("A", "B"));
  EXPECT_EQ(List(page.totalMatches, page.Data[1].PDC), List(30, 5));
  SurvivesDamage<IntersectionAnalysisResult>(kPage);
}

}  // namespace
}  // namespace Orvane
