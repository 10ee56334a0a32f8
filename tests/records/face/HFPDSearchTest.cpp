#include "Orvane/records/face/HFPDCollision.h"
#include "Orvane/records/face/HFPDDataPackage.h"
#include "Orvane/records/face/HFPDSearch.h"
#include "Orvane/records/face/HFPDSearchFaceResult.h"
#include "Orvane/records/face/HFPDSearchTask.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

const std::string kPerson = R"("FDID": "staff", "PID": "p-7", "face_picurl": "/library/7",
  "FaceAppendData": {"name": "Ada", "gender": "female", "bornTime": "1990", "city": "Northam",
    "certificateType": "pass", "certificateNumber": "X1", "ageGroup": "young", "phoneNumber": "555"},
  "extendData": [{"extendID": 4000000000, "enable": true, "name": "team", "value": "blue"}])";

// Holds the keys of both kinds of capture, of which each reader takes its own.
constexpr char kCaptures[] = R"({"RecordData": {"progress": 80, "targets": [{
  "id": 9, "captureTime": "08:00", "captureSite": "hall", "monitorId": "m-1", "channel": "c-2",
  "ageGroup": "young", "gender": "female", "glasses": "dark", "smile": "wide", "ethnic": "unknown",
  "mask": "none", "picUrl": "/whole", "subpicUrl": "/part", "similarity": 0.5, "range": 5,
  "value": 27, "face_rect": {"x": 1, "y": 2, "width": 3, "height": 4},
  "rect": {"x": 5, "y": 6, "width": 7, "height": 8},
  "faceExpression": {"confidence": 0.25, "value": "happy"},
  "beard": {"confidence": 0.75, "value": "no"}}]}})";

template <class Person>
void ExpectThePerson(const Person& person) {
  EXPECT_EQ(Texts(person.FDID, person.PID, person.face_picurl, person.name, person.gender,
                  person.bornTime, person.city, person.certificateType, person.certificateNumber,
                  person.ageGroup, person.phoneNumber),
            Texts("staff", "p-7", "/library/7", "Ada", "female", "1990", "Northam", "pass", "X1",
                  "young", "555"));
  const ExtendData& field = person.extendData.at(0);
  EXPECT_EQ(field.extendID, 4000000000U);
  EXPECT_TRUE(field.enable);
  EXPECT_EQ(Texts(field.name, field.value), Texts("team", "blue"));
}

/// The body of a request for results 20 to 29, with "7" in the member that names their source.
template <class Paging>
std::string WindowBody(std::string Paging::* source) {
  Paging request;
  request.searchResultPosition = 20;
  request.maxResults = 10;
  request.*source = "7";
  return Paging().CreatJsonParser(request);
}

TEST(HFPDCollision, ParametersAreWrittenAsTheyAreListed) {
  const std::string parameters = R"({"startTime": "08:00", "endTime": "09:00",
    "captureTimeInterval": 5, "similarity": 80, "occurrences": 3})";
  const std::string reply =
      R"({"CaptureLibCollisionTask": [{"id": "t-1", "DetailedInformation": )" + parameters + "}]}";
  const HFPDCollisionTask task = HFPDCaptureLibCollisionTask(reply).CaptureLibCollisionTask.at(0);

  EXPECT_EQ(task.id, "t-1");
  EXPECT_EQ(task.DetailedInformation.similarity, 80);
  EXPECT_TRUE(SameJson(HFPDCollisionDescription().CreatJsonParser(task.DetailedInformation),
                       R"({"CaptureLibCollisionDescription": )" + parameters + "}"));
  SurvivesDamage<HFPDCaptureLibCollisionTask>(reply);
}

TEST(HFPDCollision, OnlyJsonReplacesTheTasks) {
  HFPDCaptureLibCollisionTask list(R"({"CaptureLibCollisionTask": [{}, {}]})");

  list.Parse("{broken");
  EXPECT_EQ(list.CaptureLibCollisionTask.size(), 2U);
  list.Parse(R"({"CaptureLibCollisionTask": [{}, {"DetailedInformation": {"similarity": "8"}}]})");
  EXPECT_EQ(list.CaptureLibCollisionTask.size(), 1U);
}

TEST(HFPDSearch, WritesMonitoringPointsOnlyWhenThereAreAny) {
  HFPDSearchDescription frequent;
  EXPECT_TRUE(SameJson(frequent.CreatJsonParser(frequent), R"({"EventRecordDataDescription":
    {"startTime": "", "endTime": "", "lowestOccurrences": 5}})"));

  LFPDSearchDescription rare;
  frequent.startTime = rare.startTime = "08:00";
  frequent.endTime = rare.endTime = "09:00";
  frequent.monitorIds = {"m-1", ""};
  EXPECT_TRUE(SameJson(frequent.CreatJsonParser(frequent), R"({"EventRecordDataDescription":
    {"startTime": "08:00", "endTime": "09:00", "lowestOccurrences": 5, "monitorIds": ["m-1", ""]}})"));
  EXPECT_TRUE(SameJson(rare.CreatJsonParserLFPD(rare), R"({"EventRecordDataDescription":
    {"startTime": "08:00", "endTime": "09:00"}})"));
}

TEST(HFPDSearch, ReadsTasksAndTheirProgress) {
  constexpr char kTask[] =
      R"({"statusCode": 1, "TaskInfo": {"id": 17}, "progress": {"value": 40}})";

  EXPECT_EQ(HFPDSearchResult(kTask).id, "17");
  EXPECT_EQ(HFPDCollisionTaskInfo(kTask).id, "17");
  EXPECT_EQ(HFPDDataPackageTaskInfo(kTask).id, "17");
  EXPECT_EQ(HFPDSearchProgress(kTask).progress, 40);
  EXPECT_EQ(HFPDSearchProgress(R"({"progress": 40})").progress, 0);
  SurvivesDamage<HFPDSearchResult>(kTask);
  SurvivesDamage<HFPDCollisionTaskInfo>(kTask);
  SurvivesDamage<HFPDDataPackageTaskInfo>(kTask);
  SurvivesDamage<HFPDSearchProgress>(kTask);
}

TEST(LFPDSearch, ANegativeCountEndsTheList) {
  constexpr char kReply[] = R"({"LFPDSearchResult": {"targetInfo": [
    {"totalMatches": 3, "facelibDataIndex": "i-1", "dateTime": "05-01"}, {"totalMatches": -1}, {}]}})";
  const LFPDSearchResult result(kReply);

  ASSERT_EQ(result.targetInfo.size(), 1U);
  EXPECT_EQ(result.targetInfo[0].totalMatches, 3U);
  EXPECT_EQ(result.targetInfo[0].facelibDataIndex, "i-1");
  EXPECT_EQ(result.targetInfo[0].dateTime, "05-01");
  SurvivesDamage(kReply, [](const std::string& text) { LFPDSearchResult().parseLFPD(text); });
}

TEST(HFPDSearchTask, PageAndPackageRequestsNameTheirSource) {
  const auto body = [](const std::string& wrapper, const std::string& source) {
    return "{\"" + wrapper + "\": {\"" + source +
           R"(": "7", "searchResultPosition": 20, "maxResults": 10}})";
  };

  EXPECT_TRUE(
      SameJson(WindowBody(&HFPDSearchTaskDescription::taskID), body("PagingCond", "taskID")));
  EXPECT_TRUE(SameJson(WindowBody(&LFPDSearchTaskDescription::facelibDataIndex),
                       body("PagingCond", "facelibDataIndex")));
  EXPECT_TRUE(
      SameJson(WindowBody(&HFPDDataPackageCond::taskID), body("DataPackageCond", "taskID")));
  EXPECT_TRUE(SameJson(WindowBody(&LFPDDataPackageCond::facelibDataIndex),
                       body("DataPackageCond", "facelibDataIndex")));
}

TEST(HFPDSearchTask, ReadsFrequentPersonsWithTheirMatches) {
  const std::string reply = R"({"HFPDSearchResult": {"totalMatches": 30, "targetInfo": [
    {"FaceInfo": []}, {}, {"recordDataIndex": "r-1", "occurrences": 6, "analysisTime": "08:00",
     "URL": "/snap/1", "FaceInfo": [{"similarity": 0.5, )" +
                            kPerson + "}]}]}}";
  const HFPDSearchTaskResult page(reply);

  EXPECT_EQ(page.totalMatches, 30);
  ASSERT_EQ(page.targetInfo.size(), 3U);
  EXPECT_TRUE(page.targetInfo[0].hasFaceInfo);
  EXPECT_FALSE(page.targetInfo[1].hasFaceInfo);
  const HFPDTargetInfo& target = page.targetInfo[2];
  EXPECT_EQ(Texts(target.recordDataIndex, target.analysisTime, target.URL),
            Texts("r-1", "08:00", "/snap/1"));
  EXPECT_EQ(target.occurrences, 6);
  EXPECT_EQ(target.FaceInfo.at(0).similarity, 0.5F);
  ExpectThePerson(target.FaceInfo.at(0));
  SurvivesDamage<HFPDSearchTaskResult>(reply);
}

TEST(HFPDSearchTask, ANullFaceListIsNone) {
  const HFPDSearchTaskResult page(
      R"({"HFPDSearchResult": {"targetInfo": [{"FaceInfo": null, "occurrences": 2}, null]}})");

  ASSERT_EQ(page.targetInfo.size(), 2U);
  EXPECT_FALSE(page.targetInfo[0].hasFaceInfo || page.targetInfo[1].hasFaceInfo);
  EXPECT_EQ(List(page.targetInfo[0].occurrences, page.targetInfo[1].occurrences), List(2, 0));
}

TEST(LFPDSearchTask, ReadsThePersonFromTheResultItself) {
  const std::string reply = R"({"LFPDSearchResult": {"totalMatches": 30, "targetInfo": [
    {"recordDataIndex": "r-1", "occurrences": 2, "analysisTime": "08:00", )" +
                            kPerson + "}, {}]}}";
  const LFPDSearchTaskResult page(reply);

  EXPECT_EQ(page.totalMatches, 30);
  ASSERT_EQ(page.targetInfo.size(), 2U);
  const LFPDResTargetInfo& target = page.targetInfo[0];
  EXPECT_EQ(Texts(target.recordDataIndex, target.analysisTime), Texts("r-1", "08:00"));
  EXPECT_EQ(List(target.occurrences, page.targetInfo[1].occurrences), List(2, 0));
  ExpectThePerson(target);
  SurvivesDamage<LFPDSearchTaskResult>(reply);
}

TEST(HFPDSearchFaceResult, ReadsCaptures) {
  const HFPDSearchFaceResult result(kCaptures);
  const HFPDTargets& face = result.targets.at(0);

  EXPECT_EQ(List(result.progress, face.id), List(80, 9));
  EXPECT_EQ(Texts(face.captureTime, face.captureSite, face.monitorId, face.picUrl, face.subpicUrl),
            Texts("08:00", "hall", "m-1", "/whole", "/part"));
  EXPECT_EQ(Texts(face.ageGroup, face.gender, face.glasses, face.smile, face.ethnic, face.mask,
                  face.faceExpression, face.beard),
            Texts("young", "female", "dark", "wide", "unknown", "none", "happy", "no"));
  EXPECT_EQ(List(face.face_rect.height, face.similarity), List(4.0F, 0.5F));
  SurvivesDamage<HFPDSearchFaceResult>(kCaptures);
}

TEST(LFPDSearchFaceResult, AsksForAndReadsRicherCaptures) {
  LFPDDetailDescription request;
  request.facelibDataIndex = "i-1";
  request.FDID = "staff";
  request.PID = "p-7";
  EXPECT_TRUE(SameJson(LFPDDetailDescription().CreatJsonParser(request), R"({"PagingCond":
    {"facelibDataIndex": "i-1", "FDID": "staff", "PID": "p-7"}})"));

  const LFPDSearchFaceResult result(kCaptures);
  const LFPDTargets& face = result.targets.at(0);
  EXPECT_EQ(List(result.progress, face.id), List(80, 9));
  EXPECT_EQ(Texts(face.channel, face.faceExpression.value, face.beard.value),
            Texts("c-2", "happy", "no"));
  EXPECT_EQ(List(face.range, face.value), List(5U, 27U));
  EXPECT_EQ(
      List(face.face_rect.x, face.rect.x, face.faceExpression.confidence, face.beard.confidence),
      List(1.0F, 5.0F, 0.25F, 0.75F));
  SurvivesDamage<LFPDSearchFaceResult>(kCaptures);
}

TEST(HFPDExportResult, SuccessIsThatOfTheLastText) {
  constexpr char kReply[] = R"({"progress": 50, "URL": "/export/1"})";

  for (const char* text :
       {"", "{broken", R"({"progress": "60"})", R"({"progress": 50, "URL": {}})"}) {
    HFPDExportResult frequent(kReply);
    LFPDExportResult rare(kReply);
    EXPECT_TRUE(frequent.success && rare.success);

    frequent.Parse(text);
    rare.Parse(text);
    EXPECT_FALSE(frequent.success || rare.success) << text;
    EXPECT_EQ(frequent.progress, 50);
    EXPECT_EQ(frequent.URL, "/export/1");
  }
  EXPECT_TRUE(HFPDExportResult("{}").success);
  SurvivesDamage<HFPDExportResult>(kReply);
  SurvivesDamage<LFPDExportResult>(kReply);
}

TEST(HFPDExportResult, AFailureKeepsWhatWasReadBeforeIt) {
  HFPDExportResult frequent(R"({"progress": 50, "URL": "/export/1"})");
  LFPDExportResult rare(R"({"progress": 50, "URL": "/export/1"})");

  frequent.Parse(R"({"progress": 70, "URL": {}})");
  rare.Parse(R"({"progress": 70, "URL": ["/export/2"]})");
  EXPECT_EQ(List(frequent.progress, rare.progress), List(70, 70));
  EXPECT_EQ(Texts(frequent.URL, rare.URL), Texts("/export/1", "/export/1"));
  EXPECT_FALSE(frequent.success || rare.success);
}

}  // namespace
}  // namespace Orvane
