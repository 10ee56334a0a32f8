#include "Orvane/records/search/IntelligentSearch.h"
#include "Orvane/records/search/VehicleSearchByPic.h"
#include "Orvane/records/search/VehicleTask.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(IntelligentSearch, WritesItsFilter) {
  IntelligentSearch search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.choiceChannel = {"1", "2"};
  search.targetType = "vehicle";
  search.vehicleInfo = {"AB123", "red", "bus", "civil", "white", 0};

  EXPECT_TRUE(SameJson(IntelligentSearch().CreatJsonParser(search), R"({"searchID": "s-1",
    "searchResultPosition": 20, "maxResults": 10, "startTime": "08:00", "endTime": "09:00",
    "choiceChannel": [{"channelID": "1"}, {"channelID": "2"}], "targetType": "vehicle",
    "vehicleInfo": {"license": "AB123", "vehicleColor": "red", "vehicleType": "bus",
                    "plateType": "civil", "plateColor": "white", "vehicleLogo": 0}})"));
}

TEST(IntelligentSearch, AnUnsetFilterIsAnEmptyPlate) {
  constexpr char kBody[] = R"({"searchID": "", "searchResultPosition": 0, "maxResults": 0,
    "startTime": "", "endTime": "", "choiceChannel": null, "targetType": "",
    "vehicleInfo": {"license": ""}})";
  IntelligentSearch search;

  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), kBody));
  search.vehicleInfo.vehicleLogo = 65535;
  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), kBody));
}

TEST(IntelligentSearch, ReadsTheMatchesOfAFinishedSearch) {
  constexpr char kPage[] = R"({"totalMatches": 30, "progress": 100, "targetInfo": [{
    "captureTime": "08:00", "channelID": "2", "targetRect": {"height": 4}, "picUrl": "/whole",
    "subPicUrl": "/part", "vehicleInfo": {"license": "AB123", "plateType": "civil",
      "vehicleColor": "red", "vehicleType": "bus", "vehicleLogo": 7, "pilotSafebelt": "fastened",
      "pilotSunvisor": "down", "vicePilotSafebelt": "loose", "vicePilotSunvisor": "up",
      "uphone": "no", "plateColor": "white"}}]})";
  const IntelligentSearchResult page(kPage);
  const IntelligentSearchTargetInfo& target = page.targetInfo.at(0);
  const VehicleInfoResultByJson& bus = target.vehicleInfo;

  EXPECT_EQ(List(page.totalMatches, page.progress, bus.vehicleLogo), List(30, 100, 7));
  EXPECT_EQ(Texts(target.captureTime, target.channelID, target.picUrl, target.subPicUrl),
            Texts("08:00", "2", "/whole", "/part"));
  EXPECT_EQ(target.targetRect.height, 4);
  EXPECT_EQ(Texts(bus.license, bus.vehicleColor, bus.vehicleType, bus.plateType, bus.plateColor),
            Texts("AB123", "red", "bus", "civil", "white"));
  EXPECT_EQ(Texts(bus.pilotSafebelt, bus.pilotSunvisor, bus.vicePilotSafebelt,
                  bus.vicePilotSunvisor, bus.uphone),
            Texts("fastened", "down", "loose", "up", "no"));
  EXPECT_TRUE(
      IntelligentSearchResult(R"({"progress": 99, "targetInfo": [{}]})").targetInfo.empty());
  SurvivesDamage<IntelligentSearchResult>(kPage);
}

TEST(VehicleTask, RepliesRepeatTheirStatus) {
  constexpr char kReply[] = R"({"requestURL": "/task", "statusCode": 4, "statusString": "Invalid",
    "subStatusCode": "busy", "errorCode": 9, "errorMsg": "later", "taskID": "t-1", "progress": 40,
    "URL": "/result"})";
  const PostVehicleTask task(kReply);
  const GetVehicleTaskProgress progress(kReply);

  EXPECT_EQ(
      Texts(task.requestURL, task.statusString, task.subStatusCode, task.errorMsg, task.taskID),
      Texts("/task", "Invalid", "busy", "later", "t-1"));
  EXPECT_EQ(List(task.statusCode, task.errorCode, task.jsonStatus.errorCode), List(4, 9, 9));
  EXPECT_EQ(List(progress.errorCode, progress.progress), List(9, 40));
  EXPECT_EQ(progress.URL, "/result");
  SurvivesDamage<PostVehicleTask>(kReply);
  SurvivesDamage<GetVehicleTaskProgress>(kReply);
}

TEST(VehicleTask, EmptyStatusKeysAreSkipped) {
  const PostVehicleTask task(R"({"requestURL": {}, "errorMsg": [], "taskID": "t-1"})");
  EXPECT_EQ(List(task.errorCode, task.jsonStatus.errorCode), List(1, 0));

  VehicleTaskID request;
  request.taskID = task.taskID;
  EXPECT_TRUE(SameJson(VehicleTaskID().CreatJsonParser(request), R"({"taskID": "t-1"})"));
}

TEST(VehicleSearchByPic, ReadsATaskAndItsProgress) {
  constexpr char kReply[] = R"({"taskID": "t-1", "progress": 40})";
  VehicleSearchByPicTaskID task(kReply);
  task.Parse("{}");

  EXPECT_EQ(task.taskID, "t-1");
  EXPECT_EQ(VehicleSearchByPicProgress(kReply).progress, 40);
  SurvivesDamage<VehicleSearchByPicTaskID>(kReply);
  SurvivesDamage<VehicleSearchByPicProgress>(kReply);
}

TEST(VehicleSearchByPic, ReadsAPage) {
  constexpr char kPage[] = R"({"totalMatches": 30, "targetInfo": [
    {"captureTime": "08:00", "picUrl": "/whole", "subPicUrl": "/part", "targetRect": {"x": 3},
     "similarity": 0.5, "monitorPointIndexCode": " 010a"},
    {"similarity": null, "monitorPointIndexCode": 12.7}, {"monitorPointIndexCode": "gate"},
    {"monitorPointIndexCode": "99999999999"}]})";
  const VehicleSearchByPicResult page(kPage);

  EXPECT_EQ(page.totalMatches, 30);
  std::vector<int> codes;
  for (const auto& target : page.targetInfo) codes.push_back(target.monitorPointIndexCode);
  ASSERT_EQ(codes, List(10, 12, 0, 2147483647));
  const VehicleSearchByPicTarget& first = page.targetInfo[0];
  EXPECT_EQ(Texts(first.captureTime, first.picUrl, first.subPicUrl),
            Texts("08:00", "/whole", "/part"));
  EXPECT_EQ(List(first.targetRect.x, first.similarity, page.targetInfo[1].similarity),
            List(3.0F, 0.5F, 1.0F));
  SurvivesDamage<VehicleSearchByPicResult>(kPage);
}

}  // namespace
}  // namespace Orvane
