#include "Orvane/records/statistics/PeopleCountResultsXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kCounts[] = R"(<FramesPeopleCountingStatisticsList>
  <FramesPeopleCountingStatistics/>
  <FramesPeopleCountingStatistics>
    <beginTime>08:00</beginTime><endTime>08:01</endTime>
    <peopleNumber>12</peopleNumber><pictureURL>/frame</pictureURL>
  </FramesPeopleCountingStatistics>
</FramesPeopleCountingStatisticsList>)";

TEST(PeopleCountResults, ReadsTheFramesThatHoldSomething) {
  const PeopleCountResultsXML counts(kCounts);

  ASSERT_EQ(counts.results.size(), 1U);
  const PeopleCountResult& frame = counts.results[0];
  EXPECT_EQ(Texts(frame.beginTime, frame.endTime, frame.pictureURL),
            Texts("08:00", "08:01", "/frame"));
  EXPECT_EQ(frame.peopleNumber, 12);
  SurvivesDamage<PeopleCountResultsXML>(kCounts);
}

}  // namespace
}  // namespace Orvane
