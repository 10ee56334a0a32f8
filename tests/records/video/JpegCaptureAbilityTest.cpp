#include "Orvane/core/Errors.h"
#include "Orvane/records/video/JpegCaptureAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kCapture[] = R"(<JpegCaptureAbility><channelNO>4</channelNO>
  <FindPicInfo><supportFileType opt="all"/><province opt="north"/><region opt="coast"/></FindPicInfo>
  <SmartPicSearchInfo>
    <VehicleCond><licenseLen min="5" max="10"/><country opt="x"/></VehicleCond>
    <FacePicData><faceScore min="0" max="99"/><picType opt="url"/></FacePicData>
    <isSupportFaceDataAnalysis>1</isSupportFaceDataAnalysis>
    <isSupportHumanMisinfo>true</isSupportHumanMisinfo>
  </SmartPicSearchInfo>
  <ManualCapture>
    <ResolutionEntry><resolutionName>CIF</resolutionName><index>1</index></ResolutionEntry>
    <ResolutionEntry/>
    <ResolutionEntry><index>2</index></ResolutionEntry>
  </ManualCapture>
  <SchedCapture>
    <TimingCap>
      <ResolutionEntry><index>3</index></ResolutionEntry>
      <intervalUnit>ms</intervalUnit><interval min="1" max="60" opt="1,5"/>
      <RecorderDuration min="2" max="30"/>
      <DayCapture><captureType opt="timing,motion"/></DayCapture>
      <TimeSlot><slotNum>8</slotNum><captureType opt="alarm"/></TimeSlot>
      <HolidayDay><captureType opt="vca"/></HolidayDay>
      <HolidayTimeSlot><slotNum>6</slotNum><captureType opt="motionOrAlarm"/></HolidayTimeSlot>
    </TimingCap>
    <EventCap>
      <eventType opt="motion,hide,loss,PIR,door,wireless,callhelp"/>
      <ResolutionEntry><index>7</index></ResolutionEntry>
      <intervalUnit>s</intervalUnit><interval opt="9"/><capTimes min="1" max="5"/>
      <eventCapChan opt="11"/><alarmInCapChan opt="12"/>
    </EventCap>
  </SchedCapture>
</JpegCaptureAbility>)";

TEST(JpegCaptureAbility, IsFetchedAndRead) {
  JpegCaptureAbility ability;
  const Observed seen =
      Answered(Into(ability, JpegCaptureAbility::GetJpegCaptureAbility, 4, ""), kCapture);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 15U);
  EXPECT_EQ(seen.Sent().body,
            R"(<JpegCaptureAbility version="2.0"><channelNO>4</channelNO></JpegCaptureAbility>)");
  EXPECT_EQ(ability.channelNO, 4);
  EXPECT_EQ(ability.findPicInfo.supportFileType.opt, Texts("all"));
  EXPECT_EQ(ability.findPicInfo.province.opt, Texts("north"));
  EXPECT_EQ(ability.findPicInfo.region.opt, Texts("coast"));
  const SmartPicSearchInfo& search = ability.smartPicSearchInfo;
  EXPECT_EQ(search.vehicleCond.licenseLen, Range(5, 10));
  EXPECT_EQ(search.vehicleCond.country.opt, Texts("x"));
  EXPECT_EQ(search.facePicData.faceScore, Range(0, 99));
  EXPECT_EQ(search.facePicData.picType.opt, Texts("url"));
  EXPECT_TRUE(search.isSupportFaceDataAnalysis && search.isSupportHumanMisinfo);
  const auto& resolutions = ability.manualCapture.resolutionEntry;
  ASSERT_EQ(resolutions.size(), 2U);
  EXPECT_EQ(resolutions[0].resolutionName, "CIF");
  EXPECT_EQ(resolutions[1].index, 2);
  SurvivesDamage<JpegCaptureAbility>(kCapture);
}

TEST(JpegCaptureAbility, ReportsAReplyPastTheLimitAndRefusesABadPart) {
  JpegCaptureAbility ability;
  const auto fetch = [&](const char* part) {
    return Into(ability, JpegCaptureAbility::GetJpegCaptureAbility, 1, part);
  };
  const Observed seen =
      ExpectGrowth(fetch("SchedCapture"), {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(seen.errors, Texts("[KVD]failure to CCapabilityApp::GetJpegCaptureAbility, userID = "
                               "[user], error code = [43]"));
  EXPECT_EQ(seen.debugs, seen.errors);
  EXPECT_EQ(ability.channelNO, -1);
  EXPECT_EQ(Answered(fetch("a b"), kCapture).error, kErrorInvalidArgument);
}

TEST(SchedCapture, ReadsCaptureAtIntervals) {
  const TimingCap timing = JpegCaptureAbility(kCapture).schedCapture.timingCap;

  EXPECT_EQ(timing.resolutionEntry.at(0).index, 3);
  EXPECT_EQ(timing.intervalUnit, "ms");
  EXPECT_EQ(timing.interval.range, Range(1, 60));
  EXPECT_EQ(timing.interval.options.opt, List(1, 5));
  EXPECT_EQ(timing.recorderDuration, Range(2, 30));
  EXPECT_EQ(timing.dayCapture.captureType, List(CaptureType::kTiming, CaptureType::kMotion));
  EXPECT_EQ(timing.timeSlot.captureType, List(CaptureType::kAlarm));
  EXPECT_EQ(timing.holidayDay.captureType, List(CaptureType::kVca));
  EXPECT_EQ(timing.holidayTimeSlot.captureType, List(CaptureType::kMotionOrAlarm));
  EXPECT_EQ(List(timing.timeSlot.slotNum, timing.holidayTimeSlot.slotNum), List(8U, 6U));
}

TEST(SchedCapture, ReadsCaptureOnEventsAndLogsAnUnknownOne) {
  const LogCapture log;
  const EventCap event = JpegCaptureAbility(kCapture).schedCapture.eventCap;

  EXPECT_EQ(std::vector<int>(event.eventType.begin(), event.eventType.end()),
            List(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(log.Errors(), Texts("[door] is not exist in 'EventType'."));
  EXPECT_EQ(event.resolutionEntry.at(0).index, 7);
  EXPECT_EQ(event.intervalUnit, "s");
  EXPECT_EQ(event.interval.options.opt, List(9));
  EXPECT_EQ(event.capTimes, Range(1, 5));
  EXPECT_EQ(event.eventCapChan.opt, List(11));
  EXPECT_EQ(event.alarmInCapChan.opt, List(12));
}

TEST(SchedCapture, TellsSettingsFromSchedules) {
  const struct {
    std::string content;
    bool settings;
    bool schedule;
  } cases[] = {
      {"<TimingCap><intervalUnit/></TimingCap>", true, false},
      {"<TimingCap><interval min='0' max='0'/></TimingCap>", false, false},
      {"<TimingCap><DayCapture><captureType opt=''/></DayCapture></TimingCap>", false, true},
      {"<TimingCap><TimeSlot><slotNum/></TimeSlot><intervalUnit/></TimingCap>", true, false},
      {"<EventCap><eventType opt=''/></EventCap>", true, false},
  };
  for (const auto& [content, settings, schedule] : cases) {
    const SchedCapture capture(XmlFixture("<S>" + content + "</S>").First());
    EXPECT_EQ(List(capture.present, capture.captureParamCapable, capture.scheduleCapable),
              List(settings || schedule, settings, schedule))
        << content;
  }
}

}  // namespace
}  // namespace Orvane
