#include "Orvane/records/environment/WaterLevelDetection.h"
#include "Orvane/records/environment/WaterQualityDetection.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kQualityPage[] = R"({"SearchResult": {
  "responseStatusStrg": "OK", "numOfMatches": "5", "totalMatches": 9.0, "SearchItems": [
    {"time": "08:00", "channel": 2, "subEventType": "upload", "WaterQualityDataUpload": {
      "chlorophyll": 1, "totalNitrogen": 2, "totalPhosphorus": 3, "SDD": 4, "COD-mn": 5,
      "CDOMAbsorptionCoefficient": 6, "NH3-N": 7, "suspendedMatterConcentrationTSM": 8,
      "C550ExtinctionCoefficient": 9, "turbidity": 10, "waterTemperature": 11, "airTemperature": 12,
      "floatingObject": true, "confidence": 41, "upperExposure": 42, "lowerExposure": 43,
      "conductivityStatus": "a", "conductivity": 44, "dissolvedOxygenStatus": "b",
      "dissolvedOxygen": 13, "dissolvedOxygenSaturationStatus": "c",
      "dissolvedOxygenSaturation": 14, "chlorineResidualStatus": "d", "chlorineResidual": 15,
      "PHStatus": "e", "PH": 16, "NO3-NStatus": "f", "NO3-N": 17, "CODStatus": "g", "COD": 18,
      "cyanoStatus": "h", "cyano": 45, "Cl-Status": "i", "Cl-": 19, "K+Status": "j", "K+": 20,
      "F-Status": "k", "F-": 21, "oilInWaterStatus": "l", "oilInWater": 22,
      "sedimentConcentrationStatus": "m", "sedimentConcentration": 23, "TOCStatus": "n", "TOC": 24,
      "BOD5Status": "o", "BOD5": 25, "salinityStatus": "p", "salinity": 26, "ORPStatus": "q",
      "ORP": 46, "WaterTemperatureStatus": "r"},
     "WaterQualityAlarm": {"turbidity": 0.5}},
    {"time": 12345, "channel": "2"},
    {"WaterQualityDataUpload": {"PH": "7"}}, {}]}})";

TEST(WaterQuality, WritesChannelsAsNumbersAndAlwaysOneSpan) {
  const waterQualityDetectionDescriptionSet search{
      "s-1", 1, 2, 20, "May", "June", {"3", " 12", "abc", "-2x", "99999999999"}};

  EXPECT_TRUE(SameJson(search.Make(), R"({"SearchDescription": {"searchID": "s-1",
    "searchResultPosition": 1, "maxResults": 2, "maxResultNumber": 20,
    "timeSpanList": [{"startTime": "May", "endTime": "June"}],
    "channelID": [3, 12, 0, -2, 2147483647]}})"));
  EXPECT_TRUE(SameJson(waterQualityDetectionDescriptionSet().Make(), R"({"SearchDescription": {
    "searchID": "", "searchResultPosition": 0, "maxResults": 0,
    "timeSpanList": [{"startTime": "", "endTime": ""}], "channelID": null}})"));
}

TEST(WaterQuality, ReadsEveryMeasurement) {
  using Reals = std::vector<float>;
  const waterQualityDetectionInfo item =
      waterQualityDetectionResult(kQualityPage).SearchItems.at(0);

  EXPECT_EQ(Texts(item.time, item.subEventType), Texts("08:00", "upload"));
  EXPECT_EQ(item.channel, 2);
  EXPECT_EQ(
      List(item.chlorophyll, item.totalNitrogen, item.totalPhosphorus, item.SDD, item.CODMn,
           item.CDOMAbsorptionCoefficient, item.NH3N, item.suspendedMatterConcentrationTSM,
           item.C550ExtinctionCoefficient, item.turbidity, item.waterTemperature,
           item.airTemperature, item.dissolvedOxygen, item.dissolvedOxygenSaturation,
           item.chlorineResidual, item.PH, item.NO3N, item.COD, item.ClIon, item.KIon, item.FIon,
           item.oilInWater, item.sedimentConcentration, item.TOC, item.BOD5, item.salinity),
      (Reals{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
             14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(List(item.confidence, item.upperExposure, item.lowerExposure, item.conductivity,
                 item.cyano, item.ORP),
            List(41, 42, 43, 44, 45, 46));
  EXPECT_EQ(Texts(item.conductivityStatus, item.dissolvedOxygenStatus,
                  item.dissolvedOxygenSaturationStatus, item.chlorineResidualStatus, item.PHStatus,
                  item.NO3NStatus, item.CODStatus, item.cyanoStatus, item.ClIonStatus,
                  item.KIonStatus, item.FIonStatus, item.oilInWaterStatus,
                  item.sedimentConcentrationStatus, item.TOCStatus, item.BOD5Status,
                  item.salinityStatus, item.ORPStatus, item.WaterTemperatureStatus),
            Texts("a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p",
                  "q", "r"));
  EXPECT_TRUE(item.floatingObject);
  EXPECT_EQ(item.WaterQualityAlarm.turbidity, 0.5F);
  EXPECT_EQ(item.WaterQualityAlarm.airTemperature, -41);
  SurvivesDamage<waterQualityDetectionResult>(kQualityPage);
}

TEST(WaterQuality, SkipsMistypedHeadingsButEndsAtABadMeasurement) {
  const waterQualityDetectionResult page(kQualityPage);

  EXPECT_EQ(page.responseStatusStrg, "OK");
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(0, 9));
  ASSERT_EQ(page.SearchItems.size(), 2U);
  const waterQualityDetectionInfo& bare = page.SearchItems[1];
  EXPECT_EQ(bare.time, "");
  EXPECT_EQ(List(bare.channel, bare.confidence, bare.ORP), List(0, -1, -1501));
  EXPECT_EQ(List(bare.PH, bare.waterTemperature), List(-1.0F, -41.0F));
}

TEST(WaterQuality, ALongPageEndsUnderTheParseThatWasCalled) {
  // Each item is a large record, so that a page of bare items outgrows what its text may take.
  const LogCapture log;
  const waterQualityDetectionResult page(R"({"SearchResult": {"SearchItems": [)" +
                                         Repeated("{},", 99999) + "{}]}}");

  EXPECT_LT(page.SearchItems.size(), 100000U);
  ASSERT_EQ(log.Errors().size(), 1U);
  EXPECT_EQ(log.LastFunction(), "Orvane::waterQualityDetectionResult::Parse");
}

TEST(WaterLevel, KeepsAlarmAndUploadApart) {
  const std::string reply = R"({"SearchResult": {"SearchItems": [
    {"time": "08:00", "subEventType": 3,
     "WaterLevelAlarm": {"waterLevel": null, "liquidLevelDistance": 1.5},
     "WaterLevelDataUpload": {"waterLevel": 2.5}}]}})";
  const auto [type, time, alarm, upload] = waterLevelDetectionResult(reply).SearchItems.at(0);

  EXPECT_EQ(Texts(type, time), Texts("3", "08:00"));
  EXPECT_EQ(List(alarm.waterLevel, alarm.liquidLevelDistance), List(-1.0F, 1.5F));
  EXPECT_EQ(List(upload.waterLevel, upload.liquidLevelDistance), List(2.5F, -1.0F));
  SurvivesDamage<waterLevelDetectionResult>(reply);
}

}  // namespace
}  // namespace Orvane
