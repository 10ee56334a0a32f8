#include "Orvane/records/device/DynamicResourceInfo.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPage[] = R"({"statusCode": 1, "responseStatusStrg": "OK", "numOfMatches": 2,
  "totalMatches": 7, "matchResults": [
    {"rc": 1, "indexList": [
      {"index": 4, "childDevID": "c-1", "childDevIndexDescription": "gate", "childDevIndex": 3,
       "videoResource": {"status": "online"}, "voiceTalkResource": {"status": "offline"},
       "tags": [{"Key": "DeviceClass", "Value": "a"}, {"Key": "deviceClass"},
                {"Key": "deviceClass", "Value": "camera"}, {"Key": "deviceClass", "Value": "b"}]},
      {"index": "bad", "childDevID": "c-2"}]},
    {"rc": "2", "indexList": [{"childDevID": "c-3"}]}]})";

TEST(DynamicResourceInfo, WritesTheFilterOnlyWhenThereIsOne) {
  EXPECT_TRUE(SameJson(DynamicResourceInfoCon().MakeJson(),
                       R"({"searchID": "", "searchResultPosition": 0, "maxResults": 30})"));
  EXPECT_TRUE(
      SameJson(DynamicResourceInfoCon{"s-1", 1, 5, "r"}.MakeJson(),
               R"({"searchID": "s-1", "searchResultPosition": 1, "maxResults": 5, "rc": "r"})"));
}

TEST(DynamicResourceInfo, FlattensTheMatches) {
  const DynamicResourceInfoInfo page(kPage);

  EXPECT_EQ(page.status.statusCode, 1);
  EXPECT_EQ(page.totalMatches, 7);
  ASSERT_EQ(page.indexList.size(), 3U);
  const SingleDynamicResourceInfo& first = page.indexList[0];
  EXPECT_EQ(first.index, 4);
  EXPECT_EQ(Texts(first.rc, first.childDevID, first.childDevIndexDescription, first.childDevIndex,
                  first.videoResourceStatus, first.voiceTalkResourceStatus, first.deviceClass),
            Texts("1", "c-1", "gate", "3", "online", "offline", "camera"));
  EXPECT_EQ(Texts(page.indexList[1].rc, page.indexList[1].childDevID), Texts("1", ""))
      << "a resource that fails is kept as far as it was read";
  EXPECT_EQ(page.indexList[2].rc, "2");
  EXPECT_EQ(page.indexList[2].index, -1);
  SurvivesDamage<DynamicResourceInfoInfo>(kPage);
}

TEST(DynamicResourceInfo, ALongFilterAboveALongListEndsTheReading) {
  const auto resourcesRead = [](std::size_t filterSize) {
    std::string reply = R"({"matchResults": [{"rc": ")" + std::string(filterSize, 'r');
    reply += R"(", "indexList": [0)";
    for (int i = 1; i < 2000; ++i) reply += ",0";
    return DynamicResourceInfoInfo(reply + "]}]}").indexList.size();
  };

  const LogCapture log;
  EXPECT_EQ(resourcesRead(128), 2000U);
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_LT(resourcesRead(500000), 250U);
  ASSERT_EQ(log.Errors().size(), 1U);
  EXPECT_NE(log.Errors()[0].find("DynamicResourceInfoInfo::Parse"), std::string::npos)
      << log.Errors()[0];
  EXPECT_EQ(log.LastFunction(), "Orvane::DynamicResourceInfoInfo::Parse");
}

}  // namespace
}  // namespace Orvane
