#include <json/value.h>

#include "Orvane/records/search/HumanModelByPic.h"
#include "Orvane/records/search/VroCollectPics.h"
#include "Orvane/records/search/VroSearachByPicTask.h"
#include "Orvane/records/search/VroSearachTask.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

const std::string kRect = R"({"height": 1.0, "width": 2.0, "x": 3.0, "y": 4.0})";
const std::vector<float> kRectNumbers = {1, 2, 3, 4};

std::vector<float> Numbers(const VroSearchTargetRect& rect) {
  return {rect.height, rect.width, rect.x, rect.y};
}

VroSearachByPicTaskIn FullSearch() {
  VroSearachByPicTaskIn search;
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.searchTaskID = "t-1";
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.channelList = {1, 4000000000};
  search.similarity = 0.5;
  search.modelData = "model";
  search.sortType = "similarity";
  search.orderType = "down";
  search.rect = {1, 2, 3, 4};
  search.collectEnabled = "yes";
  search.targetType = "human";
  search.filterEnabled = true;
  return search;
}

// What several bodies of `FullSearch` share.
const std::string kWindow = R"("searchResultPosition": 20, "maxResults": 10, )";
const std::string kSpan = R"("startTime": "08:00", "endTime": "09:00", )";
const std::string kChannels =
    R"("choiceChannel": [{"channelID": "1"}, {"channelID": "4000000000"}], )";

TEST(VroSearachTask, SendsWhicheverFormOfThePictureIsSet) {
  VroSearachTaskIn task;
  EXPECT_TRUE(SameJson(task.Make(), R"({"TaskInfo": {"picture": {"dataType": ""}}})"));

  task.picture.dataType = "both";
  task.picture.picData = "AAAA";
  task.picture.URL = "/p";
  EXPECT_TRUE(SameJsonValue(task.picture.Make(),
                            R"({"dataType": "both", "picData": "AAAA", "URL": "/p"})"));
}

TEST(VroSearachTask, KeepsABadRectangleButEndsAtABadItem) {
  const std::string reply = R"({"target": [
    {"face": [{"faceRect": {"height": 5, "width": "wide", "x": 6}}, null, {"rect": {}}],
     "human": [{"rect": )" + kRect +
                            R"(}], "vehicle": [{"rect": {"y": 7}}]},
    {"face": {"not": "a list"}}, {"human": [5]}, {}]})";
  const VroSearachTaskOut found(reply);

  ASSERT_EQ(found.target.size(), 2U);
  ASSERT_EQ(found.target[0].face.size(), 1U);
  EXPECT_EQ(Numbers(found.target[0].face[0].rect), List(5.F, 0.F, 0.F, 0.F));
  EXPECT_EQ(Numbers(found.target[0].human.at(0).rect), kRectNumbers);
  VroSearchTargetRect rect = found.target[0].vehicle.at(0).rect;
  rect.Parse(JsonFixture(R"({"x": 8})").Value());
  EXPECT_EQ(Numbers(rect), List(0.F, 0.F, 8.F, 7.F));
  SurvivesDamage<VroSearachTaskOut>(reply);
}

TEST(VroSearachByPicTask, ThePagedBodyFollowsItsModes) {
  const std::string common = "{" + kWindow + kChannels + R"("sortType": "similarity",
    "orderType": "down", "collectEnabled": "yes", "targetType": "human", "filterEnabled": true, )";
  const std::string target = kSpan + R"("similarity": 0.5, "modelData": "model", )";
  VroSearachByPicTaskIn search = FullSearch();
  EXPECT_TRUE(SameJson(search.Make(),
                       common + target + R"("searchTaskID": "t-1", "rect": )" + kRect + "}"));

  search.useSearchID = true;
  EXPECT_TRUE(
      SameJson(search.Make(), common + target + R"("searchID": "t-1", "rect": )" + kRect + "}"));

  search.useTaskID = true;
  search.useVehicleInfo = true;
  EXPECT_TRUE(SameJson(search.Make(), common + R"("taskID": "t-1", "similarityMin": 0.0,
    "similarityMax": 1.0, "vehicleInfo": {)" +
                                          target + R"("Rect": )" + kRect + "}}"));
}

TEST(VroSearachByPicTask, LeavesOutWhatIsNotSet) {
  VroSearachByPicTaskIn search;
  search.rect.width = 50;
  const std::string common = R"({"searchResultPosition": 0, "maxResults": 0, "similarity": 0.0,
    "collectEnabled": "all", "targetType": "all", "filterEnabled": false)";

  EXPECT_TRUE(SameJson(search.Make(), common + "}"));
  search.useSearchID = true;
  EXPECT_TRUE(SameJson(search.Make(), common + R"(, "searchID": ""})"));
  search.useTaskID = true;
  EXPECT_TRUE(SameJson(search.Make(), common + R"(, "similarityMin": 0.0, "similarityMax": 1.0})"));

  search.rect = {.height = 10};
  EXPECT_TRUE(SameJson(search.MakeAsyncSearchFaceJson(),
                       R"({"similarityMin": 0.0, "sortType": "", "contentID": "image/jpeg"})"));
  EXPECT_TRUE(SameJson(search.MakeAsyncGetHumanResultJson(), R"({"taskID": "",
    "searchResultPosition": 0, "maxResults": 0, "similarity": 0.0, "timeSortType": ""})"));
}

TEST(VroSearachByPicTask, StartsATaskAndAsksForItsPages) {
  const VroSearachByPicTaskIn search = FullSearch();
  const std::string task = "{" + kSpan + kChannels + R"("Rect": )" + kRect;
  EXPECT_TRUE(SameJson(search.MakeAsyncSearchFaceJson(), task + R"(,
    "similarityMin": 0.5, "sortType": "similarity", "contentID": "image/jpeg"})"));
  EXPECT_TRUE(SameJson(search.MakeAsyncSearchHumanJson(), task + R"(,
    "similarity": 0.5, "picInfo": {"filePathType": "multipart", "filePath": "faceImage"}})"));
  EXPECT_TRUE(SameJson(search.MakeAsyncSearchVehicleJson(), R"({"vehicleInfo": )" + task + R"(,
    "similarity": 0.5, "contentID": "image/jpeg"}})"));

  const std::string page = "{" + kWindow + R"("channelList": [1, 4000000000], "similarity": 0.5,
    "similaritySortType": "down")";
  EXPECT_TRUE(SameJson(search.MakeAsyncGetFaceResultJson(), page + "}"));
  EXPECT_TRUE(SameJson(search.MakeAsyncGetVehicleResultJson(), page + "}"));
  EXPECT_TRUE(SameJson(search.MakeAsyncGetHumanResultJson(), page + R"(, "taskID": "t-1"})"));
}

TEST(VroSearachByPicTask, ReadsAPageUnderItsUsualKeys) {
  const std::string reply = R"({"statusCode": 1, "searchTaskID": "t-1", "taskID": "other",
    "responseStatusStrg": "MORE", "numOfMatches": 2, "totalMatches": 9, "targets": [{}],
    "targetInfo": [5, {"subPicUUID": "u-1", "traceUUID": "other", "monitorPointName": "hall",
      "channelID": 3, "captureTime": "08:00", "similarity": 0.5, "collectEnabled": "yes",
      "picUrl": "/whole", "subPicUrl": "/part", "targetRect": )" +
                            kRect + "}]}";
  VroSearachByPicTaskOut page(reply);
  page.Parse(reply);
  page.Parse(R"({"statusCode": 1})");
  page.Parse("");

  EXPECT_EQ(Texts(page.searchTaskID, page.responseStatusStrg), Texts("t-1", "MORE"));
  EXPECT_EQ(List(page.status.statusCode, page.numOfMatches, page.totalMatches), List(1, 2, 9));
  ASSERT_EQ(page.targetInfo.size(), 2U) << "a bad match is kept, and the constructor reads nothing";
  const VroSearachByPicTarget& match = page.targetInfo[1];
  EXPECT_EQ(Texts(match.subPicUUID, match.monitorPointName, match.channelID, match.captureTime,
                  match.picUrl, match.subPicUrl),
            Texts("u-1", "hall", "3", "08:00", "/whole", "/part"));
  EXPECT_EQ(match.similarity, 0.5F);
  EXPECT_TRUE(match.collectEnabled);
  EXPECT_EQ(Numbers(match.targetRect), kRectNumbers);
  SurvivesDamage<VroSearachByPicTaskOut>(reply);
}

TEST(VroSearachByPicTask, ReadsAPageUnderItsOtherKeys) {
  VroSearachByPicTaskOut page;
  page.Parse(R"({"searchTaskID": null, "taskID": "t-1", "targetInfo": {}, "targets": [
    {"traceUUID": "u-1", "monitorPointID": "m-1", "subpicUrl": "/part", "collectEnabled": true,
     "rect": )" +
             kRect + "}]}");

  const VroSearachByPicTarget& match = page.targetInfo.at(0);
  EXPECT_EQ(Texts(page.searchTaskID, match.subPicUUID, match.channelID, match.subPicUrl),
            Texts("t-1", "u-1", "m-1", "/part"));
  EXPECT_FALSE(match.collectEnabled) << "only the word yes counts";
  EXPECT_EQ(Numbers(match.targetRect), kRectNumbers);
}

TEST(HumanModelByPic, AsksForAModelAndReadsIt) {
  HumanModelByPicIn request;
  request.Rect = {1, 2, 3, 4};
  EXPECT_TRUE(SameJson(request.Make(), R"({"Rect": )" + kRect + "}"));
  request.URL = "/p";
  EXPECT_TRUE(SameJson(request.Make(), R"({"URL": "/p", "Rect": )" + kRect + "}"));

  const std::string reply = R"({"modelData": "model", "confidence": 0.5})";
  HumanModelByPicOut model(reply);
  EXPECT_EQ(model.modelData, "") << "the constructor reads nothing";
  for (const char* text : {reply.c_str(), R"({"statusCode": 4})", ""}) model.Parse(text);
  EXPECT_EQ(model.status.statusCode, 4);
  EXPECT_EQ(model.modelData, "model");
  EXPECT_EQ(model.confidence, 0.5F);
  SurvivesDamage<HumanModelByPicOut>(reply);
}

TEST(VroCollectPics, MarksPictures) {
  PostVroCollectPicsIn request;
  EXPECT_TRUE(SameJson(request.Make(), R"({"picList": null})"));

  VroCollectTargetInfo& mark = request.picList.emplace_back();
  mark.subPicUUID = "u-1";
  mark.searchTaskID = "t-1";
  mark.targetType = "human";
  mark.collectEnabled = "yes";
  EXPECT_TRUE(SameJson(request.Make(), R"({"picList": [{"subPicUUID": "u-1", "searchTaskID": "t-1",
    "targetType": "human", "captureTime": "", "collectEnabled": "yes"}]})"));
}

TEST(VroCollectPics, ReadsTheKindsOfTarget) {
  const std::string reply =
      R"({"SearchVroCollectPicsCap": {"targetType": {"@opt": ["face", "human"]}}})";
  VroCollectTargetTypeInfo kinds(reply);
  kinds.Parse(reply);

  EXPECT_EQ(kinds.targetType, Texts("face", "human"));
  SurvivesDamage<VroCollectTargetTypeInfo>(reply);
}

TEST(VroCollectPics, ReadsAPage) {
  const std::string reply = R"({"statusCode": 1, "searchID": "s-1", "responseStatusStrg": "MORE",
    "numOfMatches": 2, "totalMatches": 9, "matchResults": [5, {"monitorPointName": "hall",
      "channelID": 3, "captureTime": "08:00", "similarity": 0.5, "subPicUUID": "u-1",
      "targetType": "human", "pic": {"filePathType": "URL", "filePath": "/p"},
      "targetRect": )" + kRect +
                            "}]}";
  VroCollectPicsOut page(reply);
  page.Parse(R"({"statusCode": 1})");
  page.Parse("");

  EXPECT_EQ(Texts(page.searchID, page.responseStatusStrg), Texts("s-1", "MORE"));
  EXPECT_EQ(List(page.status.statusCode, page.numOfMatches, page.totalMatches), List(1, 2, 9));
  VroCollectPicInfo picture = page.matchResults.at(1);
  EXPECT_EQ(Texts(picture.monitorPointName, picture.channelID, picture.captureTime,
                  picture.subPicUUID, picture.targetType, picture.filePathType, picture.filePath),
            Texts("hall", "3", "08:00", "u-1", "human", "URL", "/p"));
  EXPECT_EQ(picture.similarity, 0.5F);
  EXPECT_EQ(Numbers(picture.targetRect), kRectNumbers);

  picture.Parse(JsonFixture(R"({"pic": {}})").Value());
  EXPECT_EQ(Texts(picture.targetType, picture.filePath), Texts("human", ""));
  SurvivesDamage<VroCollectPicsOut>(reply);
}

}  // namespace
}  // namespace Orvane
