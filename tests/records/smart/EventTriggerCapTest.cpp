#include "Orvane/records/smart/EventTriggerCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kTriggers[] = R"(<EventTriggersCap>
  <DiskfullTriggerCap>
    <isSupportCenter>true</isSupportCenter><isSupportRecord>true</isSupportRecord>
    <isSupportMonitorAlarm>true</isSupportMonitorAlarm><isSupportBeep>true</isSupportBeep>
    <isSupportIO>true</isSupportIO><isSupportFTP>true</isSupportFTP>
    <isSupportEmail>true</isSupportEmail><isSupportLightAudioAlarm>true</isSupportLightAudioAlarm>
    <isSupportFocus>true</isSupportFocus><isSupportPTZ>true</isSupportPTZ>
    <maxPresetActionNum>1</maxPresetActionNum><maxPatrolActionNum>2</maxPatrolActionNum>
    <maxPatternActionNum>3</maxPatternActionNum>
  </DiskfullTriggerCap>
  <FaceLibTriggerCap>
    <isSupportCenter>true</isSupportCenter><isSupportRecord>true</isSupportRecord>
  </FaceLibTriggerCap>
  <FaceContrastFailureTriggerCap>
    <isSupportCenter>0</isSupportCenter><isSupportRecord>false</isSupportRecord>
  </FaceContrastFailureTriggerCap>
</EventTriggersCap>)";

/// A document with each of the elements, whose numbers of presets count up from 1.
std::string Numbered(const std::vector<std::string>& names) {
  std::string text = "<EventTriggersCap>";
  int number = 0;
  for (const std::string& name : names) {
    text += '<' + name + "Cap><maxPresetActionNum>" + std::to_string(++number) +
            "</maxPresetActionNum></" + name + "Cap>";
  }
  return text + "</EventTriggersCap>";
}

TEST(EventTriggerCap, IsFetchedWithoutAChannel) {
  EventTriggerCap cap;
  const Operation fetch = Into(cap, EventTriggerCap::GetEventTriggerCapAbility, 5U);
  const Observed seen = Answered(fetch, kTriggers);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kStandardAbility);
  EXPECT_EQ(seen.Sent().command, 3501U);
  EXPECT_FALSE(seen.Sent().channel);
  const EventTriggerCapType& full = cap.diskfullTriggerCap;
  EXPECT_TRUE(full.isSupportCenter && full.isSupportRecord && full.isSupportMonitorAlarm &&
              full.isSupportBeep && full.isSupportIO && full.isSupportFTP && full.isSupportEmail &&
              full.isSupportLightAudioAlarm && full.isSupportFocus && full.isSupportPTZ);
  EXPECT_EQ(List(full.maxPresetActionNum, full.maxPatrolActionNum, full.maxPatternActionNum),
            List(1, 2, 3));

  EXPECT_FALSE(Answered(fetch, "<EventTriggersCap><Other/></EventTriggersCap>").result);
  EXPECT_TRUE(Answered(fetch,
                       "<EventTriggersCap><IOTriggerCap><isSupportIO>1</isSupportIO>"
                       "</IOTriggerCap></EventTriggersCap>")
                  .result)
      << "a flag of another word still counts";
  EXPECT_FALSE(cap.ioTriggerCap.isSupportIO);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<EventTriggerCap>(kTriggers);
}

TEST(EventTriggerCap, AnOutcomeRefinesTheFaceLibrarysActions) {
  const EventTriggerCap cap(kTriggers);

  EXPECT_TRUE(cap.faceContrastSuccessTriggerCap.isSupportRecord);
  EXPECT_FALSE(cap.faceContrastFailureTriggerCap.isSupportRecord);
  EXPECT_TRUE(cap.faceContrastFailureTriggerCap.isSupportCenter) << "only the word false clears";
}

TEST(EventTriggerCap, ReadsEachKindOfEvent) {
  const EventTriggerCap cap(Numbered({"DiskfullTrigger",
                                      "DiskerrorTrigger",
                                      "NicbrokenTrigger",
                                      "IpconflictTrigger",
                                      "IllaccesTrigger",
                                      "BadvideoTrigger",
                                      "VideomismatchTrigger",
                                      "IOTrigger",
                                      "RegionEntranceTrigger",
                                      "RegionExitingTrigger",
                                      "LoiteringTrigger",
                                      "GroupDetectionTrigger",
                                      "RapidMoveTrigger",
                                      "ParkingTrigger",
                                      "UnattendedBaggageTrigger",
                                      "AttendedBaggageTrigger",
                                      "Thermometry",
                                      "WhiteListTrigger",
                                      "FaceContrastSuccessTrigger",
                                      "FaceContrastFailureTrigger",
                                      "FramesPeopleCountingTrigger",
                                      "HFPDTrigger",
                                      "ObjectsThrownDetectionTrigger",
                                      "GaugeReadingTrigger"}));

  int number = 0;
  for (const EventTriggerCapType& kind : {cap.diskfullTriggerCap,
                                          cap.diskerrorTriggerCap,
                                          cap.nicbrokenTriggerCap,
                                          cap.ipconflictTriggerCap,
                                          cap.illaccesTriggerCap,
                                          cap.badvideoTriggerCap,
                                          cap.videomismatchTriggerCap,
                                          cap.ioTriggerCap,
                                          cap.regionEntranceTriggerCap,
                                          cap.regionExitingTriggerCap,
                                          cap.loiteringTriggerCap,
                                          cap.groupDetectionTriggerCap,
                                          cap.rapidMoveTriggerCap,
                                          cap.parkingTriggerCap,
                                          cap.unattendedBaggageTriggerCap,
                                          cap.attendedBaggageTriggerCap,
                                          cap.thermometryCap,
                                          cap.whiteListTriggerCap,
                                          cap.faceContrastSuccessTriggerCap,
                                          cap.faceContrastFailureTriggerCap,
                                          cap.framesPeopleCountingTriggerCap,
                                          cap.hfpdTriggerCap,
                                          cap.objectsThrownDetectionTriggerCap,
                                          cap.gaugeReadingTriggerCap}) {
    EXPECT_EQ(kind.maxPresetActionNum, ++number);
  }
}

TEST(EventKORVAAbility, NotesEachListedTrigger) {
  const std::string text =
      Numbered({"DiskfullTrigger", "DiskerrorTrigger", "IllaccesTrigger", "BlackListTrigger",
                "WhiteListTrigger", "VehicleDetectionTrigger", "SafetyHelmetDetectionTrigger",
                "HighHDTemperatureTrigger", "LowHDTemperatureTrigger", "HDImpactTrigger",
                "HDBadBlockTrigger", "SevereHDFailureTrigger", "WirelessSmokeTrigger",
                "AbnormalRebootTrigger", "LogExceptionTrigger"});
  const EventKORVAAbility all(text);

  EXPECT_EQ(
      List(all.present, all.diskfullTriggerCap, all.diskerrorTriggerCap, all.illaccesTriggerCap,
           all.blackListTriggerCap, all.whiteListTriggerCap, all.vehicleDetectionTriggerCap,
           all.safetyHelmetDetectionTriggerCap, all.highHDTemperatureTriggerCap,
           all.lowHDTemperatureTriggerCap, all.hdImpactTriggerCap, all.hdBadBlockTriggerCap,
           all.severeHDFailureTriggerCap, all.wirelessSmokeTriggerCap, all.abnormalRebootTriggerCap,
           all.logExceptionTriggerCap),
      std::vector(16, true));
  EXPECT_FALSE(EventKORVAAbility(kTriggers).diskerrorTriggerCap);
  SurvivesDamage<EventKORVAAbility>(text);
}

}  // namespace
}  // namespace Orvane
