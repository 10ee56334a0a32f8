/*
 * Reads one large picture ability document and checks it section by section, then checks the
 * requests that ask for it. The reading tests share a single fixture and build a fresh record from
 * it, so they do not depend on each other. The request test reuses one record for three fetches: a
 * named part, a name that must be refused, and everything. The last fetch also runs into the size
 * limit and so covers the log texts.
 */
#include "Orvane/records/video/VideoPicAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// The limits are chosen to differ, so that a field filled from the wrong element shows up. For
// example, sensitivityLevel occurs twice, with max 11 inside Off and max 16 directly under
// MotionDetection. Keep new values distinct from their neighbours for the same reason.
constexpr char kPicture[] = R"(<VideoPicAbility>
  <channelNO>3</channelNO>
  <OSD>
    <ChannelName><enabled>1</enabled></ChannelName><Week><enabled>true</enabled></Week>
    <OSDType opt="ymd"/><OSDAttrib opt="1,2"/><OSDHourType opt="24Hour"/><FontSize opt="16*16"/>
  </OSD>
  <MotionDetection>
    <regionType opt="grid,area"/>
    <Grid>
      <VideoFormatP><rowGranularity>18</rowGranularity><columnGranularity>22</columnGranularity></VideoFormatP>
      <VideoFormatN><rowGranularity>15</rowGranularity></VideoFormatN>
    </Grid>
    <Area>
      <areaNo min="1" max="8"/><switchDayNightSet opt="off"/>
      <Off><objectAreaProportion min="0" max="10"/><sensitivityLevel min="0" max="11"/></Off>
      <AutoSwitch>
        <supportType opt="day"/>
        <dayObjectAreaProportion min="0" max="12"/><daySensitivityLevel min="0" max="13"/>
        <nightObjectAreaProportion min="0" max="14"/><nightSensitivityLevel min="0" max="15"/>
      </AutoSwitch>
      <ScheduleSwitch>
        <TimeSchedule><beginTime opt="hour"/><endTime opt="min"/></TimeSchedule>
      </ScheduleSwitch>
    </Area>
    <sensitivityLevel min="0" max="16"/>
    <Sensitivity><level min="0" max="17"/><notSupportOff>1</notSupportOff></Sensitivity>
    <NormalSensitivity><level min="0" max="18"/><step>20</step><offStatus>1</offStatus></NormalSensitivity>
    <alarmTime>8</alarmTime><alarmHandleType opt="center"/>
    <trigAlarmOut opt="3,,4"/><trigRecordChan opt="5"/><displayMotion opt="true"/>
  </MotionDetection>
  <VILostDetection>
    <alarmTime>7</alarmTime><alarmHandleType opt="audio"/><trigAlarmOut opt="6"/>
  </VILostDetection>
  <HideDetection>
    <HideAreaNum>2</HideAreaNum>
    <HideArea><id>1</id><PAL><AreaX min="0" max="704"/><AreaY min="0" max="576"/></PAL></HideArea>
    <HideArea><id>2</id></HideArea>
    <sensitivity opt="low"/><alarmTime>6</alarmTime><alarmHandleType opt="monitor"/>
    <trigAlarmOut opt="7"/>
  </HideDetection>
  <PrivacyMask>
    <PrivacyMaskAreaNum>4</PrivacyMaskAreaNum>
    <PrivacyMaskArea><NTSC><AreaY min="0" max="480"/></NTSC></PrivacyMaskArea>
  </PrivacyMask>
  <VideoInputEffect>
    <mode opt="indoor"/><bright min="0" max="21"/><contrast min="0" max="22"/>
    <saturation min="0" max="23"/><hue min="0" max="24"/><sharpness min="0" max="25"/>
    <denoising min="0" max="26"/><NotSupport opt="hue"/>
  </VideoInputEffect>
  <LogoOverlay>
    <logoFormat opt="bmp"/><logoWidth min="1" max="27"/><logoHeight min="1" max="28"/>
  </LogoOverlay>
</VideoPicAbility>)";

TEST(VideoPicAbility, ReadsTheDisplayAndTheAdjustments) {
  const VideoPicAbility ability(kPicture);

  EXPECT_TRUE(ability.present);
  EXPECT_EQ(ability.channelNO, 3U);
  // ChannelName and Week have the same shape but different texts, 1 and true. Checking present on
  // the first proves that the element was found, so the false below comes from its text and not
  // from a missed element.
  EXPECT_TRUE(ability.osd.channelName.present && ability.osd.week.enabled);
  EXPECT_FALSE(ability.osd.channelName.enabled) << "only the word true counts";
  EXPECT_EQ(ability.osd.OSDType.opt, Texts("ymd"));
  // OSDAttrib is split into numbers, whereas the neighbouring opt lists stay text; 24Hour and
  // 16*16 could not be held as plain integers.
  EXPECT_EQ(ability.osd.OSDAttrib.opt, List(1, 2));
  EXPECT_EQ(ability.osd.OSDHourType.opt, Texts("24Hour"));
  EXPECT_EQ(ability.osd.FontSize.opt, Texts("16*16"));
  const VideoInputEffect& effect = ability.videoInputEffect;
  EXPECT_EQ(effect.mode.opt, Texts("indoor"));
  // Six sibling ranges all start at 0, so their max values 21 to 26 are what tells them apart.
  EXPECT_EQ(List(effect.bright.max, effect.contrast.max, effect.saturation.max, effect.hue.max,
                 effect.sharpness.max, effect.denoising.max),
            List(21, 22, 23, 24, 25, 26));
  EXPECT_EQ(effect.NotSupport.opt, Texts("hue"));
  EXPECT_EQ(ability.logoOverlay.logoFormat.opt, Texts("bmp"));
  EXPECT_EQ(ability.logoOverlay.logoWidth, Range(1, 27));
  EXPECT_EQ(ability.logoOverlay.logoHeight, Range(1, 28));
  SurvivesDamage<VideoPicAbility>(kPicture);
}

TEST(VideoPicAbility, ReadsMotionDetection) {
  const MotionDetection motion = VideoPicAbility(kPicture).motionDetection;

  EXPECT_EQ(motion.regionType.opt, Texts("grid", "area"));
  // The U suffixes matter: these fields are compared as a list of unsigned values, unlike the
  // signed range limits checked further down.
  EXPECT_EQ(
      List(motion.grid.videoFormatP.rowGranularity, motion.grid.videoFormatP.columnGranularity,
           motion.grid.videoFormatN.rowGranularity, motion.normalSensitivity.step,
           motion.alarmTime),
      List(18U, 22U, 15U, 20U, 8U));
  const Area& area = motion.area;
  const AutoSwitch& automatic = area.autoSwitch;
  // The expected run of 8 and then 10 to 18 follows the fixture from top to bottom, from the
  // area's own limits to those of NormalSensitivity, so the position of a mismatch points to the
  // element at fault.
  EXPECT_EQ(List(area.areaNo.max, area.off.objectAreaProportion.max, area.off.sensitivityLevel.max,
                 automatic.dayObjectAreaProportion.max, automatic.daySensitivityLevel.max,
                 automatic.nightObjectAreaProportion.max, automatic.nightSensitivityLevel.max,
                 motion.sensitivityLevel.max, motion.sensitivity.level.max,
                 motion.normalSensitivity.level.max),
            List(8, 10, 11, 12, 13, 14, 15, 16, 17, 18));
  EXPECT_EQ(area.switchDayNightSet.opt, Texts("off"));
  EXPECT_EQ(automatic.supportType.opt, Texts("day"));
  EXPECT_TRUE(area.scheduleSwitch.present);
  EXPECT_EQ(area.scheduleSwitch.timeSchedule.beginTime.opt, Texts("hour"));
  EXPECT_EQ(area.scheduleSwitch.timeSchedule.endTime.opt, Texts("min"));
  EXPECT_TRUE(motion.sensitivity.notSupportOff);
  EXPECT_FALSE(motion.normalSensitivity.offStatus) << "only the word true counts";
  EXPECT_EQ(motion.alarmHandleType.opt, Texts("center"));
  // The source is "3,,4": the empty item between the commas is dropped and does not become a 0.
  EXPECT_EQ(motion.trigAlarmOut.opt, List(3, 4));
  EXPECT_EQ(motion.trigRecordChan.opt, List(5));
  // Although its only option is the word true, displayMotion is a list of texts and not a flag.
  EXPECT_EQ(motion.displayMotion.opt, Texts("true"));
}

TEST(VideoPicAbility, ReadsLossTamperingAndMasksWithTheirFirstArea) {
  const VideoPicAbility ability(kPicture);
  const VILostDetection& loss = ability.viLostDetection;
  const HideDetection& hide = ability.hideDetection;

  // HideAreaNum says 2 and the fixture holds two areas, but the record keeps one, and its id of 1
  // shows that it is the first. The three alarmTime elements of the fixture carry 8, 7 and 6, so
  // loss and tampering cannot be mistaken for motion.
  EXPECT_EQ(List(loss.alarmTime, hide.HideAreaNum, hide.hideArea.id, hide.alarmTime,
                 ability.privacyMask.PrivacyMaskAreaNum),
            List(7U, 2U, 1U, 6U, 4U));
  EXPECT_EQ(loss.alarmHandleType.opt, Texts("audio"));
  EXPECT_EQ(loss.trigAlarmOut.opt, List(6));
  EXPECT_EQ(hide.hideArea.pal.AreaX, Range(0, 704));
  EXPECT_EQ(hide.hideArea.pal.AreaY, Range(0, 576));
  EXPECT_EQ(hide.sensitivity.opt, Texts("low"));
  EXPECT_EQ(hide.alarmHandleType.opt, Texts("monitor"));
  EXPECT_EQ(hide.trigAlarmOut.opt, List(7));
  // This mask area gives neither an id nor a PAL block, so the NTSC range has to be found without
  // them.
  EXPECT_EQ(ability.privacyMask.privacyMaskArea.ntsc.AreaY, Range(0, 480));
}

TEST(VideoPicAbility, AsksForOnePartOrForAll) {
  VideoPicAbility ability;
  // The lambda captures the record by reference, so the three fetches below fill the same object
  // one after another.
  const auto fetch = [&](int channel, const char* element) {
    return Into(ability, VideoPicAbility::GetVideoPicAbility, channel, element);
  };

  // Asking for OSD puts an empty OSD element after the channel number. The canned reply is the
  // whole document regardless, because only the request and the success are of interest here.
  const Observed part = Answered(fetch(1, "OSD"), kPicture);
  EXPECT_TRUE(part.result && ability.present);
  EXPECT_EQ(part.Sent().command, 14U);
  EXPECT_EQ(part.Sent().body,
            R"(<VideoPicAbility version="2.0"><channelNO>1</channelNO><OSD/></VideoPicAbility>)");

  // Placed between the angle brackets unchanged, this name would yield two elements, OSD and
  // Other. The call has to fail before sending, which is why the list of requests must be empty
  // and not merely the result false.
  const Observed injected = Answered(fetch(1, "OSD/><Other"), kPicture);
  EXPECT_FALSE(injected.result);
  EXPECT_TRUE(injected.requests.empty());

  // With an empty name the body carries the channel number alone, and -1 is passed through as it
  // is. The limit of 81920 is ten steps of 8192.
  const Observed all =
      ExpectGrowth(fetch(-1, ""), {.step = 8192, .limit = 81920, .extendedErrors = true});
  EXPECT_EQ(all.Sent().body,
            R"(<VideoPicAbility version="2.0"><channelNO>-1</channelNO></VideoPicAbility>)");
  const std::string rest =
      "failure to CCapabilityApp::GetVideoPicAbility, userID = [user], error code = [43]";
  // Both log lines share their wording and differ in the case of the prefix, so the common rest is
  // built once.
  EXPECT_EQ(all.debugs, Texts("[kvd]" + rest));
  EXPECT_EQ(all.errors, Texts("[KVD]" + rest));
}

}  // namespace
}  // namespace Orvane
