#include "Orvane/records/search/TargetSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPage[] = R"({"statusCode": 1, "SearchResult": {
  "searchID": "s-1", "responseStatus": true, "numOfMatches": 2, "totalMatches": 9,
  "responseStatusStrg": "MORE",
  "matchList": [
    {"channelID": 3, "targetTypes": ["human", "vehicle"],
     "RecordInfoList": [{"RecordTime": {"startTime": "08:00", "endTime": "08:05"}}]},
    {"channelID": 4}]}})";

TEST(TargetSearch, WritesItsArgumentWithEmptyListsAsNull) {
  TargetSearchDescription search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.SearchCondList = {{3, {"human"}, {{"08:00", "09:00"}}}, {4}};

  EXPECT_TRUE(SameJson(TargetSearchDescription().CreatJsonParser(search), R"({"SearchDescription": {
    "searchID": "s-1", "searchResultPosition": 20, "maxResults": 10, "SearchCondList": [
      {"channelID": 3, "targetTypes": ["human"],
       "searchTimeList": [{"searchTime": {"startTime": "08:00", "endTime": "09:00"}}]},
      {"channelID": 4, "targetTypes": null, "searchTimeList": null}]}})"));
}

TEST(TargetSearch, ReadsAPage) {
  const TargetSearchResult page(kPage);

  EXPECT_EQ(page.status.statusCode, 1);
  EXPECT_EQ(page.searchID, "s-1");
  EXPECT_EQ(page.responseStatus, "true");
  EXPECT_EQ(page.numOfMatches, 2);
  EXPECT_EQ(page.totalMatches, 9);
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  ASSERT_EQ(page.matchList.size(), 2U);
  EXPECT_EQ(page.matchList[0].channelID, 3);
  EXPECT_EQ(page.matchList[0].targetTypes, Texts("human", "vehicle"));
  EXPECT_EQ(page.matchList[0].searchTimeList.at(0).startTime, "08:00");
  EXPECT_EQ(page.matchList[0].searchTimeList.at(0).endTime, "08:05");
  SurvivesDamage<TargetSearchResult>(kPage);
}

TEST(TargetSearch, AppendsTheMatchesOfEachPage) {
  TargetSearchResult result(kPage);
  result.Parse(R"({"SearchResult": {"searchID": "s-2", "responseStatus": "OK", "numOfMatches": "1",
    "totalMatches": 1, "responseStatusStrg": "OK", "matchList": [{"channelID": 5}]}})");

  EXPECT_EQ(result.searchID, "s-2");
  EXPECT_EQ(result.responseStatus, "OK");
  EXPECT_EQ(List(result.numOfMatches, result.totalMatches), List(2, 9)) << "a quoted count stops";
  EXPECT_EQ(result.responseStatusStrg, "MORE");
  EXPECT_EQ(result.matchList.size(), 2U);

  result.Parse(R"({"SearchResult": {"matchList": [{"channelID": 5, "RecordInfoList": [{}]}]}})");
  EXPECT_EQ(result.searchID, "");
  EXPECT_EQ(result.numOfMatches, 0);
  ASSERT_EQ(result.matchList.size(), 3U);
  EXPECT_EQ(result.matchList[2].channelID, 5);
  ASSERT_EQ(result.matchList[2].searchTimeList.size(), 1U);
  EXPECT_EQ(result.matchList[2].searchTimeList[0].startTime, "");
}

TEST(TargetSearch, ABadMatchEndsThePage) {
  const TargetSearchResult page(R"({"SearchResult": {"matchList": [
    {"channelID": 1}, {"channelID": 2, "targetTypes": [[]]}, {"channelID": 3}]}})");

  EXPECT_EQ(page.matchList.size(), 1U);
}

}  // namespace
}  // namespace Orvane
