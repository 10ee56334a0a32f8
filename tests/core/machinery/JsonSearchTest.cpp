/*
 * Checks how a search window with its time spans is written and how the counts of a result page
 * are read, using small local structs as the records.
 */
#include "core/JsonPaging.h"
#include "core/JsonTimeSpans.h"
#include "support/Testing.h"

namespace Orvane::json {
namespace {

struct Span {
  std::string startTime;
  std::string endTime;
};

struct Search {
  int searchResultPosition = 20;
  int maxResults = 10;
  std::vector<Span> timeSpanList;
};

struct Page {
  std::string responseStatusStrg;
  int numOfMatches = -1;
  int totalMatches = -1;
};

std::string Body(const Search& search) {
  return WriteDocument([&](Writer root) { WriteSpanList(WritePageWindow(root, search), search); });
}

TEST(JsonSearch, OnlyASingleSpanKeepsItsEmptyBounds) {
  const std::string window = R"({"searchResultPosition": 20, "maxResults": 10, "timeSpanList": )";
  const Span open{"08:00", ""};

  // An empty list is written as null. In a longer list a span loses each empty bound, and a span
  // with neither bound becomes null so that its place is kept.
  EXPECT_TRUE(SameJson(Body({}), window + "null}"));
  EXPECT_TRUE(SameJson(Body({.timeSpanList = {open, {}, {"", "09:00"}}}),
                       window + R"([{"startTime": "08:00"}, null, {"endTime": "09:00"}]})"));
  EXPECT_TRUE(SameJson(WriteDocument([&](Writer root) { WriteOneSpan(root, open); }),
                       R"({"timeSpanList": [{"startTime": "08:00", "endTime": ""}]})"));
}

TEST(JsonSearch, APageKeepsTheCountsBeforeARefusedOne) {
  Page page;
  ReadDocument(R"({"responseStatusStrg": "MORE", "numOfMatches": 2, "totalMatches": "9"})", page,
               ReadPageCounts<Page>);
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(2, -1));

  // The reading ends at the refused text "3", so the valid 9 behind it is never stored and -1
  // stays.
  ReadDocument(R"({"numOfMatches": "3", "totalMatches": 9})", page, ReadPageCounts<Page>);
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(2, -1));
}

}  // namespace
}  // namespace Orvane::json
