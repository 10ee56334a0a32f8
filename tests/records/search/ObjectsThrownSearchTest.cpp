#include "Orvane/records/search/ObjectsThrownSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ObjectsThrownSearch, WritesItsArgumentWithoutEmptyTimes) {
  ObjectsThrownSearchCondition condition;
  condition.searchID = "s-1";
  condition.searchResultPosition = 1;
  condition.maxResults = 2;
  condition.maxResultNumber = 3;
  condition.timeSpanList = {{"08:00", ""}, {"", "09:00"}, {}};
  condition.channelID = {4, 5};

  EXPECT_TRUE(SameJson(ObjectsThrownSearchCondition().CreatJsonParser(condition), R"({
    "SearchDescription": {"searchID": "s-1", "searchResultPosition": 1, "maxResults": 2,
      "maxResultNumber": 3, "channelID": [4, 5],
      "timeSpanList": [{"startTime": "08:00"}, {"endTime": "09:00"}, null]}})"));
}

TEST(ObjectsThrownSearch, ReadsTargetsUpToABadOne) {
  const std::string reply = R"({"statusCode": 1, "SearchResult": {"totalMatches": 9, "Targets": [
    {"startTime": "08:00", "endTime": "08:01",
     "Image": {"resourcesContentType": "url", "resourcesContent": "http://example.com/1"}},
    {"endTime": {}}, {}]}})";
  const ObjectsThrownSearchResult page(reply);

  EXPECT_EQ(page.status.statusCode, 1);
  EXPECT_EQ(page.totalMatches, 9);
  ASSERT_EQ(page.Targets.size(), 1U);
  const ObjectsThrownSearchData& target = page.Targets[0];
  EXPECT_EQ(Texts(target.startTime, target.endTime, target.Image.resourcesContentType,
                  target.Image.resourcesContent),
            Texts("08:00", "08:01", "url", "http://example.com/1"));
  SurvivesDamage<ObjectsThrownSearchResult>(reply);
}

}  // namespace
}  // namespace Orvane
