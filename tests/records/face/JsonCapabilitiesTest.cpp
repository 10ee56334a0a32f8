#include "Orvane/records/face/CaptureSearchCapbility.h"
#include "Orvane/records/face/CityCodeCapability.h"
#include "Orvane/records/face/FaceCheckinCapbility.h"
#include "Orvane/records/face/FaceSearchByPicCapbility.h"
#include "Orvane/records/face/HFPDCapbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CaptureSearchCapbility, ReadsBothKindsOfList) {
  constexpr char kAttributes[] = R"({"ageGroup": [{"value": "child"}, {}],
    "gender": [{"value": "female"}], "glasses": [{"value": "yes"}], "smile": [{"value": "no"}],
    "faceExpression": {"@opt": ["calm"]}, "beard": {"@opt": ["full"]}, "mask": {"@opt": ["worn"]},
    "thermometryUnit": {"@opt": ["celsius"]}})";
  const CaptureSearchCapbility cap(kAttributes);

  EXPECT_TRUE(cap.present && cap.isSupportThermometryUnit);
  EXPECT_EQ(cap.ageGroup, Texts("child", ""));
  EXPECT_EQ(List(cap.gender, cap.glasses, cap.smile),
            List(Texts("female"), Texts("yes"), Texts("no")));
  EXPECT_EQ(List(cap.faceExpression, cap.beard, cap.mask, cap.thermometryUnit),
            List(Texts("calm"), Texts("full"), Texts("worn"), Texts("celsius")));
  EXPECT_TRUE(
      CaptureSearchCapbility(R"({"beard": [], "mask": [], "thermometryUnit": {"@opt": []}})")
          .isSupportThermometryUnit);
  EXPECT_FALSE(CaptureSearchCapbility(R"({"thermometryUnit": {}})").isSupportThermometryUnit);
  SurvivesDamage<CaptureSearchCapbility>(kAttributes);
}

TEST(CaptureSearchCapbility, ReadsTheExpressionsBeforeTheBeards) {
  const CaptureSearchCapbility cap(R"({"beard": "none", "faceExpression": {"@opt": ["calm"]},
    "mask": {"@opt": ["worn"]}})");

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.faceExpression, Texts("calm"));
  EXPECT_TRUE(cap.mask.empty());
}

TEST(FaceSearchByPicCapbility, AMissingLimitReplacesTheDefault) {
  constexpr char kLimits[] =
      R"({"resultMaxNum": 50, "isSupportAsync": true, "isSupportSyncSearch": true})";
  const FaceSearchByPicCapbility cap(kLimits);

  EXPECT_TRUE(cap.present && cap.isSupportAsync && cap.isSupportSyncSearch);
  EXPECT_EQ(cap.resultMaxNum, 50);
  EXPECT_EQ(FaceSearchByPicCapbility().resultMaxNum, 1000);
  EXPECT_EQ(FaceSearchByPicCapbility("{}").resultMaxNum, 0);
  EXPECT_FALSE(FaceSearchByPicCapbility(R"({"isSupportAsync": true})").isSupportSyncSearch);
  SurvivesDamage<FaceSearchByPicCapbility>(kLimits);
}

TEST(ImagesComparisionCapbility, FindsTheDataTypeAtEitherLevel) {
  constexpr char kInside[] = R"({"imagesComparision": {"dataType": "URL"}})";
  EXPECT_EQ(ImagesComparisionCapbility(kInside).dataType, "URL");
  EXPECT_EQ(
      ImagesComparisionCapbility(R"({"imagesComparision": {}, "dataType": "binary"})").dataType,
      "binary");
  SurvivesDamage<ImagesComparisionCapbility>(kInside);
}

TEST(FaceCheckinCapbility, AttendanceWithoutTypesMeansCheckIn) {
  constexpr char kAttendance[] = R"({"FCSearchCap": {"maxResultNumber": {"@max": 200},
    "Attendance": {"type": {"@opt": ["in", "out"]}}}})";
  const FaceCheckinCapbility cap(kAttendance);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxResultNumber, 200);
  EXPECT_EQ(cap.attendanceType, Texts("in", "out"));
  EXPECT_EQ(FaceCheckinCapbility(R"({"FCSearchCap": {"Attendance": {}}})").attendanceType,
            Texts("check-in"));
  EXPECT_TRUE(FaceCheckinCapbility("{}").attendanceType.empty());
  SurvivesDamage<FaceCheckinCapbility>(kAttendance);
}

TEST(HFPDCapbility, LookingInsideAMissingKeyDoesNotMakeItPresent) {
  constexpr char kFrequent[] = R"({"HFPDCap": {"occurrences": {"@min": 2, "@max": 99, "@def": 10},
    "isSupportDataPackage": true, "eventRecordDataSearch": {"isSupportSearchTime": true}}})";
  HFPDCapbility cap(kFrequent);
  EXPECT_EQ(List(cap.occurrences.min, cap.occurrences.max, cap.occurrences.def), List(2, 99, 10));
  EXPECT_TRUE(cap.isSupportOccurrences && cap.isSupportDataPackage && cap.isSupportSearchTime &&
              cap.isSupportEventRecordDataSearch);

  EXPECT_FALSE(cap.present);

  cap.Parse(R"({"HFPDCap": {"isSupportDataPackage": true, "eventRecordDataSearch": {}}})");
  EXPECT_TRUE(cap.isSupportDataPackage && cap.isSupportEventRecordDataSearch);
  EXPECT_FALSE(cap.isSupportSearchTime);

  cap.Parse(R"({"HFPDCap": {}})");
  EXPECT_FALSE(cap.isSupportOccurrences || cap.isSupportEventRecordDataSearch);
  SurvivesDamage<HFPDCapbility>(kFrequent);
}

TEST(CityCodeCapability, ARepeatedCodeKeepsItsLastEntry) {
  constexpr char kRegions[] = R"({"version": "2", "releaseDate": "2024-05-01",
    "CityCode": {"Provinces": [
      {"provinceCode": "11", "provinceName": "Old", "Cities": [{"cityCode": "1", "cityName": "A"}]},
      null,
      {"provinceCode": "11", "provinceName": "North", "Cities": [
        {"cityCode": "2", "cityName": "B"}, {"cityCode": "2", "cityName": "C"}]}]},
    "OldCityCode": [{"code": "9", "name": "D"}]})";
  using Names = std::map<std::string, std::string>;
  const CityCodeCapability cap(kRegions);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(Texts(cap.version, cap.releaseDate), Texts("2", "2024-05-01"));
  ASSERT_EQ(cap.provinces.size(), 1U);
  EXPECT_EQ(cap.provinces.at("11").provinceName, "North");
  EXPECT_EQ(cap.provinces.at("11").cities, (Names{{"2", "C"}}));
  EXPECT_EQ(cap.oldCityCodes, (Names{{"9", "D"}}));
  SurvivesDamage<CityCodeCapability>(kRegions);
}

TEST(CityCodeCapability, AMistypedKeyEndsTheReadingWithoutAnException) {
  const CityCodeCapability cap(R"({"version": "2", "CityCode": 5})");
  EXPECT_EQ(cap.version, "2");
  EXPECT_FALSE(cap.present);
}

}  // namespace
}  // namespace Orvane
