#include "Orvane/records/search/EventSearchAsyncCapability.h"
#include "Orvane/records/search/FireEscapeDetectionCapability.h"
#include "Orvane/records/search/HatMultiChannelCapability.h"
#include "Orvane/records/search/HumanRecognitionCapability.h"
#include "Orvane/records/search/IntelligentSearchCapbility.h"
#include "Orvane/records/search/TextSearchCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(TextSearchCap, ReadsTheModelAndTheLimits) {
  constexpr char kLimits[] = R"({"isSupportVroSeekImageModel": 7,
    "SearchTextTaskStatusCap": {"maxResults": {"@max": 50}}})";
  EXPECT_EQ(TextSearchCap(kLimits).isSupportVroSeekImageModel, 1);

  SearchTextTaskStatusCap status(kLimits);
  EXPECT_EQ(status.maxResultsMax, 50);
  status.Parse("{}");
  EXPECT_EQ(status.maxResultsMax, 50) << "a document without the limit keeps it";
  SurvivesDamage<TextSearchCap>(kLimits);
  SurvivesDamage<SearchTextTaskStatusCap>(kLimits);
}

TEST(TextSearchCap, FetchesTheLimitsOfATask) {
  constexpr char kTask[] = R"({"AsynSearchByTextTaskCap": {"text": {"@max": 256}}})";
  AsynSearchByTextTaskParamCap cap;
  const Operation fetch = Into(cap, AsynSearchByTextTaskParamCap::getAsynSearchByTextTaskParamCap);

  EXPECT_EQ(Answered(fetch, kTask).Sent().line,
            "GET /KORVA/ContentMgmt/AsynSearchByTextTask/capabilities?format=json\r\n");
  EXPECT_EQ(cap.textMax, 256);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<AsynSearchByTextTaskParamCap>(kTask);
}

TEST(TextSearchCap, FetchesCamerasInTheClientsNumbers) {
  constexpr char kCameras[] = R"({"enabled": true, "channelList": [101, 102]})";
  PicSearchByTextCamereList cameras;
  const Operation fetch = Into(cameras, PicSearchByTextCamereList::getPicSearchByTextCamereList);

  EXPECT_EQ(Answered(fetch, kCameras).Sent().line,
            "GET /KORVA/ContentMgmt/PicSearchByText?format=json\r\n");
  EXPECT_TRUE(cameras.enabled);
  EXPECT_EQ(cameras.channelList, List(101 - kChannelShift, 102 - kChannelShift));

  SimulatedDevice device;
  EXPECT_TRUE(Observe(fetch, device.Always({kCameras}).RefuseChannels()).result);
  EXPECT_EQ(cameras.channelList, List(-1, -1));
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<PicSearchByTextCamereList>(kCameras);
}

TEST(HumanRecognitionCapability, ReadsLimitsWithoutTheAtSign) {
  constexpr char kLimits[] = R"({"maxResults": {"min": 1, "max": 500},
    "similarity": {"min": 0.5, "max": 99.5}, "isSupportExport": true, "isSupportAsync": true,
    "timeSortType": "up", "similaritySortType": "down"})";
  const HumanRecognitionCapability cap(kLimits);

  EXPECT_TRUE(cap.present && cap.isSupportExport && cap.isSupportAsync);
  EXPECT_EQ(List(cap.maxResultsMin, cap.maxResultsMax), List(1, 500));
  EXPECT_EQ(List(cap.similarityMin, cap.similarityMax), List(0.5F, 99.5F));
  const HumanRecognitionCapability bare(R"({"isSupportExport": [], "isSupportAsync": true})");
  EXPECT_TRUE(bare.present && bare.isSupportAsync);
  EXPECT_FALSE(bare.isSupportExport);
  EXPECT_EQ(bare.maxResultsMax, 0) << "a missing limit replaces the default";
  EXPECT_FALSE(HumanRecognitionCapability(R"({"isSupportExport": [1]})").present);

  EXPECT_TRUE(HumanRecognitionSearchByPicCapability(kLimits).isSupportSortType);
  EXPECT_FALSE(
      HumanRecognitionSearchByPicCapability(R"({"timeSortType": "up"})").isSupportSortType);
  SurvivesDamage<HumanRecognitionCapability>(kLimits);
  SurvivesDamage<HumanRecognitionSearchByPicCapability>(kLimits);
}

TEST(IntelligentSearchCapbility, ReadsTheVehicleOptionsWhole) {
  constexpr char kVehicles[] = R"({"targetType": "human,vehicle", "plateType": "civil,police",
    "vehicleColor": "red", "plateColor": "blue", "vehicleType": "bus",
    "vehicleRecognitionTarget": {"isSupportVehicleAsyncSearch": true}})";
  const IntelligentSearchCapbility cap(kVehicles);

  EXPECT_TRUE(cap.isSupportVehicle);
  EXPECT_EQ(Texts(cap.plateType, cap.vehicleColor, cap.plateColor, cap.vehicleType),
            Texts("civil,police", "red", "blue", "bus"));
  EXPECT_FALSE(IntelligentSearchCapbility(R"({"targetType": "human"})").isSupportVehicle);
  EXPECT_TRUE(AnalysisVehicleImageCapability(kVehicles).isSupportVehicleAsyncSearch);
  SurvivesDamage<IntelligentSearchCapbility>(kVehicles);
  SurvivesDamage<AnalysisVehicleImageCapability>(kVehicles);
}

TEST(EventSearchAsyncCapability, SkipsNullOptions) {
  constexpr char kEvents[] = R"({"SearchDescription": {"maxResults": {"@max": 30},
    "eventType": {"@opt": ["loiter", null, "run"]},
    "CityManagement": {"subEventType": {"@opt": ["litter"]}},
    "LeavePosition": {"mode": {"@opt": ["sleep"]}}}})";
  const EventSearchAsyncCapability cap(kEvents);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.maxResults, 30);
  EXPECT_EQ(List(cap.eventType, cap.subEventType, cap.leavePositionMode),
            List(Texts("loiter", "run"), Texts("litter"), Texts("sleep")));
  EXPECT_FALSE(EventSearchAsyncCapability("{}").present);
  SurvivesDamage<EventSearchAsyncCapability>(kEvents);
}

constexpr char kSearch[] = R"({"SearchDescription": {
  "maxResultNumber": {"@min": 1, "@max": 900, "@def": 100}, "maxResults": {"@max": 30},
  "channelID": [{"@size": 4}, {}, {"@size": 8}], "subEventType": {"@opt": ["litter"]},
  "faceContrastResult": {"@opt": ["match", 3, null, "miss"]}, "name": {"@min": 2, "@max": 64},
  "FDLibList": [{"FDLib": {"FDID": "7"}}, {}], "status": {"@opt": ["worn"]},
  "certificateType": {"@opt": ["passport"]}, "certificateNumber": {"@min": 6, "@max": 18}}})";

TEST(CityManagementCapability, TakesTheSizeOfTheFirstChannel) {
  const CityManagementCapability cap(kSearch);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(List(cap.maxResultNumber, cap.maxResults, cap.channelIDSize), List(900, 30, 4));
  EXPECT_EQ(cap.subEventType, Texts("litter"));
  EXPECT_FALSE(
      CityManagementCapability(R"({"SearchDescription": {"channelID": {"@size": 4}}})").present);
  SurvivesDamage<CityManagementCapability>(kSearch);
}

TEST(DetectionSearchCapabilities, AnItemWithoutAValueDoesNotRepeatTheOneBefore) {
  const FireEscapeDetectionCapability escape(kSearch);
  EXPECT_EQ(List(escape.maxResultNumberMin, escape.maxResultNumberMax, escape.maxResultNumberDef),
            List(1, 900, 100));
  EXPECT_EQ(escape.channelIDSize, List(4, 0, 8));

  const TakingElevatorDetectionCapability lift(kSearch);
  EXPECT_EQ(List(lift.maxResultNumberMin, lift.maxResultNumberMax), List(1, 900));
  EXPECT_EQ(lift.channelIDSize, List(4, 0, 8));

  const HatMultiChannelCapability hat(kSearch);
  EXPECT_EQ(List(hat.maxResultNumberMin, hat.maxResultNumberMax, hat.nameMin, hat.nameMax,
                 hat.certificateNumberMin, hat.certificateNumberMax),
            List(1, 900, 2, 64, 6, 18));
  EXPECT_EQ(hat.channelIDSize, List(4, 0, 8));
  EXPECT_EQ(hat.FDID, Texts("7", ""));
  EXPECT_EQ(List(hat.faceContrastResult, hat.statusOptions, hat.certificateType),
            List(Texts("match", "miss"), Texts("worn"), Texts("passport")));
  SurvivesDamage<FireEscapeDetectionCapability>(kSearch);
  SurvivesDamage<TakingElevatorDetectionCapability>(kSearch);
  SurvivesDamage<HatMultiChannelCapability>(kSearch);
}

TEST(HatMultiChannelCapability, ABadLibraryEndsTheReading) {
  const HatMultiChannelCapability hat(R"({"SearchDescription": {
    "faceContrastResult": {"@opt": ["match"]}, "name": {"@max": 64},
    "FDLibList": [{"FDLib": {"FDID": "7"}}, "x"], "channelID": [{"@size": 4}]}})");

  EXPECT_EQ(hat.faceContrastResult, Texts("match"));
  EXPECT_EQ(hat.nameMax, 64);
  EXPECT_EQ(hat.FDID, Texts("7"));
  EXPECT_TRUE(hat.channelIDSize.empty());
}

}  // namespace
}  // namespace Orvane
