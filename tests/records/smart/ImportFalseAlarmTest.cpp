#include "Orvane/records/smart/ImportFalseAlarm.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ImportFalseAlarm, LeavesOutWhatIsEmptyOrNoRegion) {
  ImportFalseAlarmParam picture;
  picture.regionPoints.resize(3);

  EXPECT_TRUE(SameJson(ImportFalseAlarmParam::CreateJsonParser(picture), R"({
    "materialPicInfo": {"filePathType": "localPath", "filePath": ""}, "videoChannelMode": "all"})"));
}

TEST(ImportFalseAlarm, EachRegionGetsFourCornersAndTheLastTheRest) {
  ImportFalseAlarmParam picture;
  picture.materialLibID = "lib-1";
  picture.filePathType = "URL";
  picture.filePath = "http://example.com/a.jpg";
  picture.videoChannelMode = "some";
  picture.videoChannelList = {1, 3};
  picture.regionPoints = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 0.5}};

  EXPECT_TRUE(SameJson(ImportFalseAlarmParam::CreateJsonParser(picture), R"({
    "materialLibID": "lib-1", "videoChannelMode": "some",
    "materialPicInfo": {"filePathType": "URL", "filePath": "http://example.com/a.jpg"},
    "videoChannelList": [{"videoChannelID": 1}, {"videoChannelID": 3}],
    "regionList": [
      {"polygon": [{"x": 1.0, "y": 0.0}, {"x": 2.0, "y": 0.0}, {"x": 3.0, "y": 0.0},
                   {"x": 4.0, "y": 0.0}]},
      {"polygon": [{"x": 5.0, "y": 1.0}, {"x": 6.0, "y": 1.0}, {"x": 7.0, "y": 1.0},
                   {"x": 8.0, "y": 1.0}, {"x": 9.0, "y": 0.5}]}]})"));
}

TEST(ImportFalseAlarm, ReadsChannelsUpToABadOne) {
  constexpr char kReply[] = R"({"falseAlarmMaterialLibMgrCap": {"falseAlarmChannelList": [
    {"videoChannelID": 2}, null, {"videoChannelID": "3"}, {"videoChannelID": 4}]}})";

  EXPECT_EQ(ImportFalseAlarmCap(kReply).falseAlarmChannelList, List(2, 0));
  SurvivesDamage<ImportFalseAlarmCap>(kReply);
}

}  // namespace
}  // namespace Orvane
