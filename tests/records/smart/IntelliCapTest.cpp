#include "Orvane/records/smart/EventTriggersCap.h"
#include "Orvane/records/smart/IntelliCap.h"
#include "Orvane/records/smart/SafetyHelmetDetectionCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kIntelliCap[] = R"(<IntelliCap>
  <isLineDetectionSupport>true</isLineDetectionSupport>
  <isFieldDetectionSupport>true</isFieldDetectionSupport>
  <isRegionEntranceSupport>true</isRegionEntranceSupport>
  <isRegionExitingSupport>true</isRegionExitingSupport>
  <HumanRecognitionModeSearchCap>
    <searchTargetsNumMax opt="1"/>
    <HumanMode><searchCond opt="hat"/><similarity min="0.0" max="100"/></HumanMode>
    <positive>true</positive>
    <eventType opt="walk"/>
    <isSupportMultiChannelSearch>true</isSupportMultiChannelSearch>
    <isSupportTotalSearchResult>true</isSupportTotalSearchResult>
  </HumanRecognitionModeSearchCap>
  <VehicleRecognitionModeSearchCap>
    <searchTargetsNumMax opt="2"/>
    <eventType opt="park"/>
    <VehicleMode><searchCond opt="colour"/></VehicleMode>
    <isSupportMultiChannelSearch>true</isSupportMultiChannelSearch>
    <isSupportTotalSearchResult>true</isSupportTotalSearchResult>
  </VehicleRecognitionModeSearchCap>
  <isSupportSafetyHelmetDetection>true</isSupportSafetyHelmetDetection>
  <isSupportMisinfoConfirm>true</isSupportMisinfoConfirm>
  <isFailDownSupport>true</isFailDownSupport>
  <isSupportFireEscapeDetectionSearch>true</isSupportFireEscapeDetectionSearch>
  <isSupportTakingElevatorDetectionSearch>true</isSupportTakingElevatorDetectionSearch>
  <isSupportCityManagementSearch>true</isSupportCityManagementSearch>
  <isSupportSafetyHelmetDetectionSearch>true</isSupportSafetyHelmetDetectionSearch>
  <isSupportGetUp>true</isSupportGetUp>
  <isSupportToiletTarry>true</isSupportToiletTarry>
</IntelliCap>)";

TEST(IntelliCap, ReadsEveryDetectionAndSearch) {
  const IntelliCap cap(kIntelliCap);
  const HumanRecognitionModeSearchCap& human = cap.humanRecognitionModeSearchCap;
  const VehicleRecognitionModeSearchCapXML& vehicle = cap.vehicleRecognitionModeSearchCap;

  EXPECT_EQ(
      List(cap.isLineDetectionSupport, cap.isFieldDetectionSupport, cap.isRegionEntranceSupport,
           cap.isRegionExitingSupport, cap.isSupportSafetyHelmetDetection,
           cap.isSupportMisinfoConfirm, cap.isFailDownSupport,
           cap.isSupportFireEscapeDetectionSearch, cap.isSupportTakingElevatorDetectionSearch,
           cap.isSupportCityManagementSearch, cap.isSupportSafetyHelmetDetectionSearch,
           cap.isSupportGetUp, cap.isSupportToiletTarry),
      std::vector(13, true));
  EXPECT_EQ(human.searchTargetsNumMax.opt, Texts("1"));
  EXPECT_EQ(human.humanMode.searchCond.opt, Texts("hat"));
  EXPECT_EQ(Texts(human.humanMode.similarityMin, human.humanMode.similarityMax),
            Texts("0.0", "100"));
  EXPECT_EQ(human.eventType.opt, Texts("walk"));
  EXPECT_TRUE(human.positive && human.isSupportMultiChannelSearch &&
              human.isSupportTotalSearchResult);
  EXPECT_EQ(vehicle.searchTargetsNumMax.opt, Texts("2"));
  EXPECT_EQ(vehicle.eventType.opt, Texts("park"));
  EXPECT_EQ(vehicle.vehicleMode.searchCond.opt, Texts("colour"));
  EXPECT_TRUE(vehicle.isSupportMultiChannelSearch && vehicle.isSupportTotalSearchResult);
  SurvivesDamage<IntelliCap>(kIntelliCap);
}

TEST(IntelliCap, TellsWhatWasReportedFromWhatIsOffered) {
  const IntelliCap bare("<IntelliCap><HumanRecognitionModeSearchCap/></IntelliCap>");
  const IntelliCap one("<IntelliCap><isSupportGetUp>1</isSupportGetUp></IntelliCap>");

  EXPECT_TRUE(bare.hasHumanRecognitionModeSearchCap);
  EXPECT_FALSE(bare.present);
  EXPECT_TRUE(one.present);
  EXPECT_FALSE(one.isSupportGetUp) << "only the word true counts";
}

template <class Record>
void ExpectFlag(const std::string& root, const std::string& name, bool Record::* flag) {
  const std::string text = "<" + root + "><" + name + ">1</" + name + "></" + root + ">";
  const Record record(text);
  EXPECT_TRUE(record.present && record.*flag) << name;
  SurvivesDamage<Record>(text);
}

TEST(IntelliCap, TheSingleFlagsTakeADigitToo) {
  ExpectFlag("IntelliCap", "isSupportIntersectionAnalysis",
             &IntelliChanelCap::isSupportIntersectionAnalysis);
  ExpectFlag("DeviceCap", "isSupportManualPersonArmingTrack",
             &ManualPersonTrackCap::isSupportManualPersonArmingTrack);
  ExpectFlag("SmartCap", "isSupportHFPD", &IntelliHFPDCap::isSupportHFPD);
}

TEST(EventTriggersCap, KeepsAllTheTextOfEachTrigger) {
  constexpr char kTriggers[] = R"(<EventTriggersCap>
    <WhiteListFaceContrastTriggerCap><a>1</a> <b>2</b></WhiteListFaceContrastTriggerCap>
    <BlackListFaceContrastTriggerCap>3</BlackListFaceContrastTriggerCap>
    <FaceContrastSuccessTriggerCap>4</FaceContrastSuccessTriggerCap>
    <FaceContrastFailureTriggerCap>5</FaceContrastFailureTriggerCap>
    <HFPDTriggerCap>6</HFPDTriggerCap>
  </EventTriggersCap>)";
  const EventTriggersCap cap(kTriggers);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(Texts(cap.whiteListFaceContrastTriggerCap, cap.blackListFaceContrastTriggerCap,
                  cap.faceContrastSuccessTriggerCap, cap.faceContrastFailureTriggerCap,
                  cap.hfpdTriggerCap),
            Texts("1 2", "3", "4", "5", "6"));
  SurvivesDamage<EventTriggersCap>(kTriggers);
}

TEST(SafetyHelmetDetectionCap, ReadsTheIdentifierOfEachLibrary) {
  constexpr char kHelmets[] = R"(<SafetyHelmetDetectionCap><SearchDescriptionCap>
    <timeSpanMaxNum>2</timeSpanMaxNum><resultMaxNum>100</resultMaxNum><name>site</name>
    <FDLibList><FDLib><FDID>crew</FDID></FDLib><FDLib/></FDLibList>
  </SearchDescriptionCap></SafetyHelmetDetectionCap>)";
  const SafetyHelmetDetectionCap cap(kHelmets);
  const SearchDescriptionCap& search = cap.searchDescriptionCap;

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(List(search.timeSpanMaxNum, search.resultMaxNum), List(2, 100));
  EXPECT_EQ(search.name, "site");
  ASSERT_EQ(search.fdLibList.libraries.size(), 2U);
  EXPECT_EQ(search.fdLibList.libraries[0].fdid, "crew");
  EXPECT_TRUE(search.fdLibList.libraries[0].present);
  EXPECT_FALSE(search.fdLibList.libraries[1].present);
  EXPECT_EQ(HatFDLib("<FDID>5</FDID>").fdid, "5");
  EXPECT_FALSE(HatFDLib("<Other>5</Other>").present);
  SurvivesDamage<SafetyHelmetDetectionCap>(kHelmets);
}

}  // namespace
}  // namespace Orvane
