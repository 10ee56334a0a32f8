#include "Orvane/records/face/CaptureSearch.h"
#include "Orvane/records/face/FSByPicSync.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// A page with the keys of both kinds of face, of which each reader takes its own.
std::string Page(int progress) {
  return R"({"statusCode": 1, "responseStatusStrg": "MORE", "numOfMatches": 2, "totalMatches": 9,
    "progress": )" +
         std::to_string(progress) + R"(, "targets": [
    {"id": 7, "captureTime": "08:00", "captureSite": "hall", "channelId": "c-2", "channelID": 3,
     "ageGroup": "young", "gender": "female", "glasses": "dark", "smile": "wide", "mask": "none",
     "beard": "no", "faceExpression": "happy", "ethnic": "unknown", "isInLibrary": "yes",
     "picUrl": "/whole", "subpicUrl": "/part", "similarity": 0.5,
     "face_rect": {"x": 1, "y": 2, "width": 3, "height": 4},
     "rect": {"x": 5, "y": 6, "width": 7, "height": 8},
     "thermometryUnit": "celsius", "currTemperature": 36.5, "temperatureCondition": "normal"},
    {"id": 8}, {"id": "ends the page"}, {"id": 10}]})";
}

template <class Result>
void ExpectThePage(const Result& page) {
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(List(page.status.statusCode, page.numOfMatches, page.totalMatches), List(1, 2, 9));
  EXPECT_EQ(page.targets.size(), 2U);
  const auto& face = page.targets.at(0);
  EXPECT_EQ(face.id, 7);
  EXPECT_EQ(Texts(face.captureTime, face.ageGroup, face.gender, face.glasses, face.smile, face.mask,
                  face.beard, face.faceExpression, face.ethnic, face.picUrl, face.subpicUrl,
                  face.thermometryUnit, face.temperatureCondition),
            Texts("08:00", "young", "female", "dark", "wide", "none", "no", "happy", "unknown",
                  "/whole", "/part", "celsius", "normal"));
  EXPECT_EQ(face.currTemperature, 36.5F);
  SurvivesDamage<Result>(Page(100));
}

std::vector<float> Numbers(const CaptureFaceRect& rect) {
  return {rect.x, rect.y, rect.width, rect.height};
}

TEST(CaptureSearch, WritesEveryFilter) {
  CaptureSearchDescription search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.choiceChannel = {"c-1", "c-2"};
  search.ageGroup = "young";
  search.gender = "female";
  search.glasses = "dark";
  search.smile = "wide";
  search.faceExpression = "happy";
  search.ethnic = "unknown";
  search.isInLibrary = "yes";
  search.mask = "none";
  search.thermometryUnit = "celsius";
  search.temperatureCondition = "above";
  search.beard = "no";

  EXPECT_TRUE(SameJson(CaptureSearchDescription().CreatJsonParser(search), R"({
    "searchID": "s-1", "searchResultPosition": 20, "maxResults": 10, "maxSearchResults": 0,
    "startTime": "08:00", "endTime": "09:00",
    "choiceChannel": [{"channelID": "c-1"}, {"channelID": "c-2"}],
    "ageGroup": "young", "gender": "female", "glasses": "dark", "smile": "wide",
    "faceExpression": "happy", "ethnic": "unknown", "isInLibrary": "yes", "mask": "none",
    "beard": "no", "thermometryUnit": "celsius", "currTemperature": 0.0,
    "temperatureCondition": "above"})"));
}

TEST(CaptureSearch, LeavesOutFiltersThatAreNotSet) {
  CaptureSearchDescription search;
  search.maxSearchResults = -1;
  search.currTemperature = -100;

  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), R"({
    "searchID": "", "searchResultPosition": 0, "maxResults": 0, "startTime": "", "endTime": "",
    "choiceChannel": null, "ageGroup": "", "gender": "", "glasses": "", "ethnic": "", "mask": "",
    "isInLibrary": "", "beard": "", "thermometryUnit": "", "temperatureCondition": ""})"));
}

TEST(CaptureSearch, ReadsFacesOnlyOnceFinished) {
  CaptureSearchResult page(Page(60));
  EXPECT_EQ(page.progress, 60);
  EXPECT_TRUE(page.targets.empty());

  page.Parse(Page(100));
  ExpectThePage(page);
  const struTargets& face = page.targets.at(0);
  EXPECT_EQ(Texts(face.captureSite, face.channelId, face.isInLibrary), Texts("hall", "c-2", "yes"));
  EXPECT_EQ(Numbers(face.face_rect), List(1.F, 2.F, 3.F, 4.F));
}

TEST(CaptureSearch, NarrowsItsRectangleFromDoubles) {
  // -(2^60 + 2^36 + 1) is -2^60 once it went through a double, and -(2^60 + 2^37) as a float.
  const std::string reply =
      R"({"progress": 100, "targets": [{"currTemperature": -1152921573326323713,
    "face_rect": {"y": -1152921573326323713, "x": -1152921573326323713},
    "rect": {"y": -1152921573326323713}}]})";
  const CaptureSearchResult capture(reply);
  const struTargets& face = capture.targets.at(0);
  EXPECT_EQ(List(face.face_rect.y, face.face_rect.x, face.currTemperature),
            List(-0x1p60F, -0x1p60F, -0x1.000002p60F));
  EXPECT_EQ(FSByPicSyncResult(reply).targets.at(0).rect.y, -0x1.000002p60F);
}

TEST(FSByPicSync, WritesPercentagesAsFractions) {
  FSByPicSyncDescription search;
  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), R"({"startTime": "", "endTime": "",
    "choiceChannel": null, "similarityMin": 0.0, "similarityMax": 1.0, "modelMaxNum": -1,
    "targetModelData": ""})"));

  search.startTime = "08:00";
  search.endTime = "09:00";
  search.choiceChannel = {"c-1"};
  search.similarityMin = 7;
  search.similarityMax = 101;
  search.modelMaxNum = 5;
  search.targetModelData = "model";
  EXPECT_TRUE(SameJson(FSByPicSyncDescription().CreatJsonParser(search), R"({
    "startTime": "08:00", "endTime": "09:00", "choiceChannel": [{"channelID": "c-1"}],
    "similarityMin": 0.07, "similarityMax": 0.0, "modelMaxNum": 5, "targetModelData": "model"})"));
}

TEST(FSByPicSync, FollowsATaskToItsMatches) {
  const std::string reply = R"({"taskID": "t-1", "progress": 40, "analysisModelNum": 12})";
  const FSByPicSyncGetProgress task(reply);
  EXPECT_EQ(Texts(FSByPicSyncTaskID(reply).taskID, task.taskID), Texts("t-1", "t-1"));
  EXPECT_EQ(List(task.progress, task.analysisModelNum), List(40, 12));
  SurvivesDamage<FSByPicSyncTaskID>(reply);
  SurvivesDamage<FSByPicSyncGetProgress>(reply);

  FSByPicSyncResultDescription request;
  request.searchResultPosition = 20;
  EXPECT_TRUE(SameJson(FSByPicSyncResultDescription().CreatJsonParser(request),
                       R"({"searchResultPosition": 20, "maxResults": 1000})"));

  const FSByPicSyncResult page(Page(0));
  ExpectThePage(page);
  EXPECT_EQ(page.targets.at(0).channelID, 3);
  EXPECT_EQ(Numbers(page.targets.at(0).rect), List(5.F, 6.F, 7.F, 8.F));
  EXPECT_EQ(List(page.targets.at(0).similarity, page.targets.at(1).similarity), List(0.5F, 1.F));
}

// A page of many nearly empty matches is read whole, however little text each has.
TEST(FSByPicSyncResult, ReadsASparsePageWhole) {
  const LogCapture log;
  const FSByPicSyncResult matches(R"({"numOfMatches": 60000, "targets": [)" +
                                  Repeated(R"({"id": 7},)", 59999) + R"({"id": 8}]})");
  ASSERT_EQ(matches.targets.size(), 60000U);
  EXPECT_EQ(matches.targets.back().id, 8);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Orvane
