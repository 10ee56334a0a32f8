#include "Orvane/records/storage/MicroVideoCloudCfg.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(MicroVideoCloudCfg, AsksForAPageAndReadsItPastABadEntry) {
  constexpr char kPage[] = R"({"statusCode": 1,
    "responseStatusStrg": "MORE", "numOfMatches": 3, "totalMatches": 8,
    "storageInfo": [5, null, {"visitKey": "visit", "encryptionKey": "cipher"}]})";
  const LogCapture log;
  MicroVideoCloudCfg cloud;
  cloud.parse(kPage);
  cloud.parse("");

  EXPECT_TRUE(SameJson(cloud.make(), R"({"searchResultPosition": 0, "maxResults": 20})"));
  EXPECT_EQ(cloud.status.statusCode, 1);
  EXPECT_EQ(cloud.responseStatusStrg, "MORE");
  EXPECT_EQ(cloud.numOfMatches, 3);
  EXPECT_EQ(cloud.totalMatches, 8);
  ASSERT_EQ(cloud.storageInfo.size(), 3U);
  EXPECT_EQ(cloud.storageInfo[2].visitKey, "visit");
  EXPECT_EQ(cloud.storageInfo[2].encryptionKey, "cipher");
  EXPECT_EQ(log.Infos(), Texts("StorageInfo::Parse failed."));
  SurvivesDamage(kPage, [](const std::string& text) { MicroVideoCloudCfg().parse(text); });
}

TEST(MicroVideoCloudCfg, LogsARefusedValueButNotAMalformedText) {
  const LogCapture log;
  MicroVideoCloudCfg cloud;
  cloud.parse(R"({"responseStatusStrg": "OK", "numOfMatches": "1", "storageInfo": [{}]})");
  cloud.parse("not JSON");

  EXPECT_EQ(cloud.responseStatusStrg, "OK");
  EXPECT_TRUE(cloud.storageInfo.empty());
  EXPECT_EQ(log.Infos(), Texts("MicroVideoCloudCfg::Parse failed."));
}

}  // namespace
}  // namespace Orvane
