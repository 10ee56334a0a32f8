#include "Orvane/records/search/FireEscapeSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(FireEscapeSearch, AlwaysWritesOneSpan) {
  FireEscapeSearchParam search;
  EXPECT_TRUE(SameJson(search.CreateJsonParser(search), R"({"SearchDescription": {
    "searchID": "", "searchResultPosition": 0, "maxResults": 0, "channelID": null,
    "timeSpanList": [{"startTime": "", "endTime": ""}]}})"));

  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResultNumber = 0;
  search.maxResults = 10;
  search.channelID = {3, 1};
  search.startTime = "08:00";
  search.endTime = "09:00";
  EXPECT_TRUE(SameJson(FireEscapeSearchParam().CreateJsonParser(search), R"({"SearchDescription": {
    "searchID": "s-1", "searchResultPosition": 20, "maxResultNumber": 0, "maxResults": 10,
    "channelID": [3, 1], "timeSpanList": [{"startTime": "08:00", "endTime": "09:00"}]}})"));
}

TEST(FireEscapeSearch, ReadsAPage) {
  constexpr char kPage[] = R"({"SearchResult": {"totalMatches": 30,
    "ResultList": [{"time": "08:00", "channelID": 3, "imageURL": "/snap/1"}]}})";
  const FireEscapeResult page(kPage);
  const FireEscapeData& detection = page.ResultList.at(0);

  EXPECT_EQ(List(page.totalMatches, detection.channelID), List(30, 3));
  EXPECT_EQ(Texts(detection.time, detection.imageURL), Texts("08:00", "/snap/1"));
  EXPECT_EQ(FireEscapeResult("{broken").totalMatches, 100);
  EXPECT_EQ(FireEscapeResult("{}").totalMatches, 0);
  SurvivesDamage<FireEscapeResult>(kPage);
}

}  // namespace
}  // namespace Orvane
