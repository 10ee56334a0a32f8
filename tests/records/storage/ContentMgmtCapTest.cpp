#include "Orvane/records/storage/ContentMgmtCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ContentMgmtCap, ReadsItsElementsInAnyOrder) {
  constexpr char kCap[] = R"(<RacmCap>
    <isSupportSearchTextTaskStatus>true</isSupportSearchTextTaskStatus>
    <pictureSearchType opt="face,plate"/>
    <isSupportRecordSearchByTargetType>true</isSupportRecordSearchByTargetType>
    <eventRecordSearch>
      <eventType opt="motion"/><AudioAnalysis><targetType opt="glass"/></AudioAnalysis>
    </eventRecordSearch>
    <isSupportSmartSearch>true</isSupportSmartSearch>
  </RacmCap>)";
  const ContentMgmtCap cap(kCap);
  const ContentMgmtCap one("<RacmCap><isSupportSmartSearch>1</isSupportSmartSearch></RacmCap>");

  EXPECT_TRUE(cap.isSupportSearchTextTaskStatus);
  EXPECT_TRUE(cap.isSupportRecordSearchByTargetType);
  EXPECT_TRUE(cap.isSupportSmartSearch);
  EXPECT_EQ(cap.pictureSearchType.opt, Texts("face", "plate"));
  EXPECT_EQ(cap.eventType.opt, Texts("motion"));
  EXPECT_EQ(cap.targetType.opt, Texts("glass"));
  EXPECT_TRUE(one.present);
  EXPECT_FALSE(one.isSupportSmartSearch) << "only the word true counts";
  SurvivesDamage<ContentMgmtCap>(kCap);
}

TEST(CMSearchProfileCap, IsRead) {
  constexpr char kProfile[] = R"(<CMSearchProfile>
    <searchProfile>full</searchProfile><maxSearchMatchResults>64</maxSearchMatchResults>
  </CMSearchProfile>)";
  const CMSearchProfileCap profile(kProfile);

  EXPECT_EQ(profile.searchProfile, "full");
  EXPECT_EQ(profile.maxSearchMatchResults, 64);
  SurvivesDamage<CMSearchProfileCap>(kProfile);
}

}  // namespace
}  // namespace Orvane
