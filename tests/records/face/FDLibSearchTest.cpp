#include "Orvane/records/face/FDLibFCSearchPackage.h"
#include "Orvane/records/face/FDLibSearch.h"
#include "Orvane/records/face/ImagesCmp.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPage[] = R"({"statusCode": 1, "responseStatusStrg": "MORE", "numOfMatches": 2,
  "totalMatches": 30, "progress": 100, "MatchList": [{
    "face_picurl": "/snap/1", "monitorId": "gate", "alarm_date": "05-01", "human_data": [{
      "human_name": "Ada", "FDID": "staff", "face_data": [{"bl_picurl": "/library/1"}],
      "Attendance": {"totalNumbers": 3,
        "DaliyList": [{"id": 4, "date": "05-02", "numbers": 5}],
        "CheckIn": [{"checkInDay": 6, "nocheckInDay": 7}],
        "AttendStatus": [{"normal": 8, "late": 9, "leaveEarly": 10, "absenteeism": 11,
                          "withOutAttend": 12, "abnormalRate ": 0.5, "abnormalRate": 0.75}]}}]}]})";

TEST(FDLibSearch, TheCallingRecordSelectsTheAttendanceForm) {
  FDLibSearchDescription search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResultNumber = 500;
  search.maxResults = 10;
  search.FDID = "staff";
  search.cameraID = "gate";
  search.snapStartTime = "05-01";
  search.snapEndTime = "05-31";
  search.attendance = {{{"08:00", "09:00", {1, 5}}, {}}, {{"guests", "p-7"}}, "attendance"};
  FDLibSearchDescription enabled;
  enabled.attendanceEnabled = true;
  const auto body = [](const std::string& attendance) {
    return R"({"searchID": "s-1", "searchResultPosition": 20, "maxResultNumber": 500,
      "maxResults": 10, "FDID": "staff", "cameraID": "gate", "snapStartTime": "05-01",
      "snapEndTime": "05-31", "Attendance": {"MatchFace": [{"FDID": "guests", "PID": "p-7"}],)" +
           attendance + "}}";
  };

  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), body(R"("Schedules": [
    {"startTime": "08:00", "endTime": "09:00"}, {"startTime": "", "endTime": ""}])")));
  EXPECT_TRUE(SameJson(enabled.CreatJsonParser(search), body(R"("type": "attendance", "Schedules": [
    {"startTime": "08:00+08:00", "endTime": "09:00+08:00", "dayOfWeek": [1, 5]},
    {"startTime": "+08:00", "endTime": "+08:00", "dayOfWeek": null}])")));
  search.attendance.type = "Attendance";
  EXPECT_TRUE(SameJson(enabled.CreatJsonParser(search), body(R"("type": "Attendance", "Schedules": [
    {"startTime": "08:00+08:00", "endTime": "09:00+08:00"},
    {"startTime": "+08:00", "endTime": "+08:00"}])")));
}

TEST(FDLibSearch, WritesEmptyListsAsNullAndNoUnsetLimit) {
  FDLibSearchDescription search;
  search.maxResultNumber = -1;

  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), R"({"searchID": "",
    "searchResultPosition": 0, "maxResults": 0, "FDID": "", "cameraID": "", "snapStartTime": "",
    "snapEndTime": "", "Attendance": {"Schedules": null, "MatchFace": null}})"));
}

TEST(FDLibSearch, ReadsAPage) {
  const FDLibSearchResult page(kPage);

  EXPECT_EQ(page.jsonStatus.statusCode, 1);
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches, page.progress), List(2, 30, 100));
  const FDLibMatchList& match = page.MatchList.at(0);
  EXPECT_EQ(Texts(match.face_picurl, match.monitorId, match.alarm_date),
            Texts("/snap/1", "gate", "05-01"));
  const HumanData& person = match.human_data.at(0);
  EXPECT_EQ(Texts(person.human_name, person.FDID, person.face_data.at(0).bl_picurl),
            Texts("Ada", "staff", "/library/1"));
  const DaliyList& day = person.attendance.daliyList.at(0);
  const CheckIn& checkIn = person.attendance.checkIn.at(0);
  const AttendStatus& states = person.attendance.attendStatus.at(0);
  EXPECT_EQ(day.date, "05-02");
  EXPECT_EQ(List(person.attendance.totalNumbers, day.id, day.numbers, checkIn.checkInDay,
                 checkIn.nocheckInDay),
            List(3, 4, 5, 6, 7));
  EXPECT_EQ(
      List(states.normal, states.late, states.leaveEarly, states.absenteeism, states.withOutAttend),
      List(8, 9, 10, 11, 12));
  EXPECT_EQ(states.abnormalRate, 0.5F);
  SurvivesDamage<FDLibSearchResult>(kPage);
}

TEST(FDLibSearch, AppendsOnlyTheGoodMatchesOfAFinishedSearch) {
  FDLibSearchResult page(kPage);

  page.Parse(R"({"progress": 99, "MatchList": [{}]})");
  page.Parse(R"({"progress": 101, "MatchList": [{}]})");
  EXPECT_EQ(page.MatchList.size(), 1U);
  page.Parse(R"({"progress": 100, "MatchList": [
    {}, {"human_data": [{"face_data": {"bl_picurl": "/library/2"}}]}, {}]})");
  EXPECT_EQ(page.MatchList.size(), 2U);
}

TEST(FDLibFCSearchPackage, IsStartedFollowedAndStopped) {
  constexpr char kStarted[] = R"({"statusCode": 1, "taskID": 17})";
  constexpr char kReady[] = R"({"progress": 100, "URL": "/packages/17"})";

  FDLibFCSearchPackageStopDes stop;
  stop.taskID = FDLibFCSearchPackageByJsonResult(kStarted).taskID;
  EXPECT_TRUE(SameJson(FDLibFCSearchPackageStopDes().CreatJsonParser(stop), R"({"taskID": "17"})"));

  FDLibFCSearchPackageByTaskID package(R"({"progress": 60, "URL": "/early"})");
  EXPECT_EQ(package.progress, 60);
  EXPECT_EQ(package.URL, "");
  package.Parse(kReady);
  EXPECT_EQ(package.URL, "/packages/17");
  SurvivesDamage<FDLibFCSearchPackageByJsonResult>(kStarted);
  SurvivesDamage<FDLibFCSearchPackageByTaskID>(kReady);
}

TEST(ImagesCmp, WritesOnlyWhatIsGivenOfEachImage) {
  ImagesCmpDescription images;
  images.dataType = "URL";
  images.targetURL = "/a";
  EXPECT_TRUE(
      SameJson(images.CreatJsonParser(images),
               R"({"dataType": "URL", "TargetImage": {"URL": "/a"}, "ContrastImage": null})"));

  images.targetModelData = "model-a";
  images.targetPicData = "picture-a";
  images.contrastURL = "/b";
  images.contrastModelData = "model-b";
  images.contrastPicData = "picture-b";
  EXPECT_TRUE(SameJson(ImagesCmpDescription().CreatJsonParser(images), R"({"dataType": "URL",
    "TargetImage": {"URL": "/a", "targetModelData": "model-a", "picData": "picture-a"},
    "ContrastImage": {"URL": "/b", "targetModelData": "model-b", "picData": "picture-b"}})"));
}

TEST(ImagesCmp, ARefusedSimilarityKeepsTheEarlierOne) {
  constexpr char kReply[] = R"({"statusCode": 1, "similarity": 0.87})";
  ImagesCmpResult result(kReply);
  result.Parse(R"({"statusCode": 4, "similarity": "0.5"})");

  EXPECT_EQ(result.similarity, 0.87F);
  EXPECT_EQ(result.jsonStatus.statusCode, 4);
  SurvivesDamage<ImagesCmpResult>(kReply);
}

TEST(ImagesCmp, NarrowsTheSimilarityFromADouble) {
  // A double rounds -(2^60 + 2^36 + 1) onto the middle of two floats, and from there it goes even.
  EXPECT_EQ(ImagesCmpResult(R"({"similarity": -1152921573326323713})").similarity, -0x1p60F);
}

}  // namespace
}  // namespace Orvane
