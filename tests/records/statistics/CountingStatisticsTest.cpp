#include "Orvane/records/statistics/CountingStatistics.h"
#include "Orvane/records/statistics/PeopleCountingAnalysisCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CountingStatistics, WritesAQuery) {
  const CSDescription query{1, 4, "2024-05-01 08:00 Z", "2024-05-02", "hour", {1, -2}};

  EXPECT_EQ(query.make(), "<CountingStatisticsDescription " +
                              VersionThenNamespace(kCountingSchemaNamespace) +
                              ">\r\n<statisticType>exitnum</statisticType>\r\n"
                              "<reportType>yearly</reportType>\r\n<timeSpanList>\r\n<timeSpan>\r\n"
                              "<startTime>2024-05-01T08:00 Z</startTime>\r\n"
                              "<endTime>2024-05-02</endTime>\r\n</timeSpan>\r\n</timeSpanList>\r\n"
                              "<MinTimeInterval>hour</MinTimeInterval>\r\n"
                              "<regionID>1,-2</regionID>\r\n</CountingStatisticsDescription>");
}

TEST(CountingStatistics, NamesEachType) {
  const std::pair<CSDescription, std::string> cases[] = {
      {{0, 1}, ">enternum</statisticType>\r\n<reportType>daily<"},
      {{1, 2}, ">exitnum</statisticType>\r\n<reportType>weekly<"},
      {{2, 3}, ">all</statisticType>\r\n<reportType>monthly<"},
  };
  for (const auto& [query, words] : cases) EXPECT_NE(query.make().find(words), words.npos) << words;
}

TEST(CountingStatistics, LeavesUnknownTypesEmptyAndNoIntervalOut) {
  for (const CSDescription& query : {CSDescription{3, 0}, CSDescription{-1, 5}}) {
    const std::string body = query.make();
    EXPECT_NE(body.find("<statisticType></statisticType>\r\n<reportType></reportType>"), body.npos);
    EXPECT_NE(body.find("</timeSpanList>\r\n<regionID></regionID>"), body.npos);
  }
}

TEST(CountingStatistics, ReadsTheCountsOfEachSpan) {
  constexpr char kResult[] = R"(<CountingStatisticsResult>
    <responseStatus>true</responseStatus>
    <matchList>
      <matchElement>
        <timeSpan><startTime>05-01T08:00 CET</startTime><endTime>05-01T09:00</endTime></timeSpan>
        <RegionList>
          <Region><id>1</id><enterCount>4000000000</enterCount><exitCount>3</exitCount></Region>
          <Region><id>2</id></Region>
        </RegionList>
      </matchElement>
      <matchElement/>
    </matchList>
  </CountingStatisticsResult>)";
  const CSResult result(kResult);

  EXPECT_EQ(result.responseStatus, "true");
  ASSERT_EQ(result.matchList.size(), 2U);
  const CSElement& span = result.matchList[0];
  EXPECT_EQ(Texts(span.startTime, span.endTime), Texts("05-01 08:00 CET", "05-01 09:00"));
  ASSERT_EQ(span.regionList.size(), 2U);
  const CSRegion& region = span.regionList[0];
  EXPECT_EQ(List(region.id, region.enterCount, region.exitCount), List(1U, 4000000000U, 3U));
  EXPECT_EQ(CSRegion("<Any><id>9</id></Any>").id, 9U);
  EXPECT_EQ(CSElement("<matchElement><RegionList><Region/></RegionList></matchElement>")
                .regionList.size(),
            1U);
  SurvivesDamage<CSResult>(kResult);
}

TEST(PeopleCountingAnalysisCap, ReadsWhatAQueryMayAsk) {
  constexpr char kCap[] = R"(<CountingSearchCap>
    <statisticType opt="enternum,all"/><MinTimeInterval opt="hour"/><regionsID opt="1,2"/>
    <isSupportChild>1</isSupportChild>
    <FaceAttribute>
      <faceExpression opt="happy"/><gender opt="female"/><mask opt="yes"/><ageGroup opt="young"/>
      <glass/>
    </FaceAttribute>
  </CountingSearchCap>)";
  const PeopleCountingAnalysisCap cap(kCap);
  const FaceAttributeCap& face = cap.faceAttribute;

  EXPECT_EQ(cap.statisticType, Texts("enternum", "all"));
  EXPECT_EQ(cap.minTimeInterval, Texts("hour"));
  EXPECT_EQ(cap.regionsID.opt, List(1, 2));
  EXPECT_TRUE(cap.isSupportChild);
  EXPECT_EQ(List(face.faceExpression, face.gender, face.mask, face.ageGroup, face.glass),
            List(Texts("happy"), Texts("female"), Texts("yes"), Texts("young"), Texts()));
  EXPECT_TRUE(face.isSupportFaceExpression && face.isSupportGender && face.isSupportMask &&
              face.isSupportAgeGroup && face.isSupportGlass);
  SurvivesDamage<PeopleCountingAnalysisCap>(kCap);
}

TEST(PeopleCountingAnalysisCap, IsPresentForAnyElementButTheRegions) {
  const auto presentWith = [](const std::string& child) {
    return PeopleCountingAnalysisCap("<CountingSearchCap>" + child + "</CountingSearchCap>")
        .present;
  };

  EXPECT_TRUE(presentWith("<statisticType/>"));
  EXPECT_TRUE(presentWith("<FaceAttribute/>"));
  EXPECT_FALSE(presentWith(R"(<regionsID opt="1"/>)"));
}

}  // namespace
}  // namespace Orvane
