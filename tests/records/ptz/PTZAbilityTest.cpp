#include "Orvane/records/ptz/PTZAbility.h"
#include "Orvane/records/ptz/PTZLists.h"
#include "Orvane/records/ptz/PTZSynchronizeFOV.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPTZAbility[] = R"(<PTZAbility>
  <channelNO>2</channelNO>
  <PTZControl><controlType opt="w4"/></PTZControl>
  <Patrol>
    <patrolNum min="1" max="6"/>
    <presetNum min="1" max="7"/>
    <dwellTime min="1" max="150" default="15"/>
    <speed min="1" max="40" default="4"/>
  </Patrol>
  <Preset>
    <presetNum min="1" max="11"/>
    <nameLen min="1" max="12"/>
    <specialNo opt="13,99"/>
  </Preset>
  <PTZZoomIn><enabled>true</enabled></PTZZoomIn>
  <Pattern>
    <operateType opt="w17"/>
    <patternID min="1" max="18"/>
  </Pattern>
  <ParkAction>
    <parkTime min="1" max="20"/>
    <actionType opt="w21"/>
    <patrolID min="1" max="22"/>
    <presetID min="1" max="23"/>
    <patternID min="1" max="24"/>
  </ParkAction>
  <SchduleTask>
    <enable opt="w26"/>
    <maxTimeNum>27</maxTimeNum>
    <parkTime min="1" max="28"/>
    <actionType opt="w29"/>
    <patrolID min="1" max="30"/>
    <presetID min="1" max="31"/>
    <patternID min="1" max="32"/>
    <auxoutput min="1" max="33"/>
  </SchduleTask>
  <LinearScanCfg><type opt="w35"/></LinearScanCfg>
  <WiperCfg>
    <wiperWorkMode opt="w37"/>
    <WiperContinueWorkParam>
      <workTimeIntervalUnit opt="w39"/>
      <workTimeInterval min="1" max="40"/>
      <continueWorkTimeUnit opt="w41"/>
      <continueWorkTime min="1" max="42"/>
    </WiperContinueWorkParam>
  </WiperCfg>
  <WiperStatus opt="w43"/>
  <PtzBasicCfg>
    <BasicParamCfg>
      <proportionalPan opt="w46"/>
      <presetFreezing opt="w47"/>
      <presetSpeed min="1" max="48"/>
      <keyboardCtrlSpeed opt="w49"/>
      <autoScanSpeed min="1" max="50"/>
      <zoomingSpeed min="1" max="51"/>
    </BasicParamCfg>
    <OSDCfg>
      <zoomStatus opt="w53"/>
      <ptStatus opt="w54"/>
      <presetStatus opt="w55"/>
    </OSDCfg>
    <PowerOffMemCfg><resumeTimePoint opt="w57"/></PowerOffMemCfg>
  </PtzBasicCfg>
  <LimitCfg>
    <enable opt="w59"/>
    <limitMode opt="w60"/>
    <limitStatus opt="w61"/>
  </LimitCfg>
  <LimitCtrl><workMode opt="w63"/></LimitCtrl>
  <ClearCfg>
    <allPreset opt="w65"/>
    <allPatrols opt="w66"/>
    <allPatterms opt="w67"/>
    <allPrivacyMasks opt="w68"/>
    <allPTZLimited opt="w69"/>
    <allScheduledTasks opt="w70"/>
    <allParkAction opt="w71"/>
  </ClearCfg>
  <PtzPrioritizeCfg>
    <PtzPrioritize opt="w73"/>
    <delay min="1" max="74"/>
  </PtzPrioritizeCfg>
  <InitalPostionCtrl><workMode opt="w76"/></InitalPostionCtrl>
  <PrivacyMaskCfg>
    <globalEnable opt="w78"/>
    <RegionalID min="1" max="79"/>
    <enable opt="w80"/>
    <colorType opt="w81"/>
    <delPrivacyMaskCfg opt="w82"/>
    <privacyMaskCfgEnable opt="w83"/>
    <currentRegionEnable opt="w84"/>
    <activeZoomRatio min="1" max="85"/>
    <PrivacyMaskNameLen min="1" max="86"/>
    <PrivacyMaskArea>
      <Region>
        <regionType opt="w89"/>
        <vertexNum min="1" max="90"/>
      </Region>
    </PrivacyMaskArea>
  </PrivacyMaskCfg>
  <SmartTrackCfg>
    <enable opt="w92"/>
    <duration min="1" max="93"/>
  </SmartTrackCfg>
  <ZoomRatioCtrl><enable opt="true"/></ZoomRatioCtrl>
  <PTZLOCK>
    <ptzLockCtrl opt="w97"/>
    <supportFunction opt="w98"/>
  </PTZLOCK>
  <Support3DPTZ>true</Support3DPTZ>
</PTZAbility>)";

TEST(PTZAbility, IsFetchedAndRead) {
  PTZAbility read;
  const Observed seen = Answered(Into(read, PTZAbility::GetPTZAbility, 0), kPTZAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body, R"(<PTZAbility version="2.0"><channelNO>0</channelNO></PTZAbility>)");
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.channelNO, 2U);
  EXPECT_EQ(read.ptzControl.controlType.opt, Texts("w4"));
  EXPECT_EQ(read.patrol.patrolNum, Range(1, 6));
  EXPECT_EQ(read.patrol.presetNum, Range(1, 7));
  EXPECT_EQ(read.patrol.dwellTime.max, 150);
  EXPECT_EQ(read.patrol.dwellTime.defaultValue, 15);
  EXPECT_EQ(read.patrol.speed.max, 40);
  EXPECT_EQ(read.patrol.speed.defaultValue, 4);
  EXPECT_EQ(read.preset.presetNum, Range(1, 11));
  EXPECT_EQ(read.preset.nameLen, Range(1, 12));
  EXPECT_EQ(read.preset.specialNo.opt, List(13, 99));
  EXPECT_TRUE(read.ptzZoomIn.enabled);
  EXPECT_EQ(read.pattern.operateType.opt, Texts("w17"));
  EXPECT_EQ(read.pattern.patternID, Range(1, 18));
  EXPECT_EQ(read.parkAction.parkTime, Range(1, 20));
  EXPECT_EQ(read.parkAction.actionType.opt, Texts("w21"));
  EXPECT_EQ(read.parkAction.patrolID, Range(1, 22));
  EXPECT_EQ(read.parkAction.presetID, Range(1, 23));
  EXPECT_EQ(read.parkAction.patternID, Range(1, 24));
  EXPECT_EQ(read.schduleTask.enable.opt, Texts("w26"));
  EXPECT_EQ(read.schduleTask.maxTimeNum, 27U);
  EXPECT_EQ(read.schduleTask.parkTime, Range(1, 28));
  EXPECT_EQ(read.schduleTask.actionType.opt, Texts("w29"));
  EXPECT_EQ(read.schduleTask.patrolID, Range(1, 30));
  EXPECT_EQ(read.schduleTask.presetID, Range(1, 31));
  EXPECT_EQ(read.schduleTask.patternID, Range(1, 32));
  EXPECT_EQ(read.schduleTask.auxoutput, Range(1, 33));
  EXPECT_EQ(read.linearScanCfg.type.opt, Texts("w35"));
  EXPECT_EQ(read.wiperCfg.wiperWorkMode.opt, Texts("w37"));
  const WiperContinueWorkParam& wiperContinueWorkParam = read.wiperCfg.wiperContinueWorkParam;
  EXPECT_EQ(wiperContinueWorkParam.workTimeIntervalUnit.opt, Texts("w39"));
  EXPECT_EQ(wiperContinueWorkParam.workTimeInterval, Range(1, 40));
  EXPECT_EQ(wiperContinueWorkParam.continueWorkTimeUnit.opt, Texts("w41"));
  EXPECT_EQ(wiperContinueWorkParam.continueWorkTime, Range(1, 42));
  EXPECT_EQ(read.wiperStatus.opt, Texts("w43"));
  EXPECT_EQ(read.ptzBasicCfg.basicParamCfg.proportionalPan.opt, Texts("w46"));
  EXPECT_EQ(read.ptzBasicCfg.basicParamCfg.presetFreezing.opt, Texts("w47"));
  EXPECT_EQ(read.ptzBasicCfg.basicParamCfg.presetSpeed, Range(1, 48));
  EXPECT_EQ(read.ptzBasicCfg.basicParamCfg.keyboardCtrlSpeed.opt, Texts("w49"));
  EXPECT_EQ(read.ptzBasicCfg.basicParamCfg.autoScanSpeed, Range(1, 50));
  EXPECT_EQ(read.ptzBasicCfg.basicParamCfg.zoomingSpeed, Range(1, 51));
  EXPECT_EQ(read.ptzBasicCfg.osdCfg.zoomStatus.opt, Texts("w53"));
  EXPECT_EQ(read.ptzBasicCfg.osdCfg.ptStatus.opt, Texts("w54"));
  EXPECT_EQ(read.ptzBasicCfg.osdCfg.presetStatus.opt, Texts("w55"));
  EXPECT_EQ(read.ptzBasicCfg.powerOffMemCfg.resumeTimePoint.opt, Texts("w57"));
  EXPECT_EQ(read.limitCfg.enable.opt, Texts("w59"));
  EXPECT_EQ(read.limitCfg.limitMode.opt, Texts("w60"));
  EXPECT_EQ(read.limitCfg.limitStatus.opt, Texts("w61"));
  EXPECT_EQ(read.limitCtrl.workMode.opt, Texts("w63"));
  EXPECT_EQ(read.clearCfg.allPreset.opt, Texts("w65"));
  EXPECT_EQ(read.clearCfg.allPatrols.opt, Texts("w66"));
  EXPECT_EQ(read.clearCfg.allPatterms.opt, Texts("w67"));
  EXPECT_EQ(read.clearCfg.allPrivacyMasks.opt, Texts("w68"));
  EXPECT_EQ(read.clearCfg.allPTZLimited.opt, Texts("w69"));
  EXPECT_EQ(read.clearCfg.allScheduledTasks.opt, Texts("w70"));
  EXPECT_EQ(read.clearCfg.allParkAction.opt, Texts("w71"));
  EXPECT_EQ(read.ptzPrioritizeCfg.ptzPrioritize.opt, Texts("w73"));
  EXPECT_EQ(read.ptzPrioritizeCfg.delay, Range(1, 74));
  EXPECT_EQ(read.initalPostionCtrl.workMode.opt, Texts("w76"));
  EXPECT_EQ(read.privacyMaskCfg.globalEnable.opt, Texts("w78"));
  EXPECT_EQ(read.privacyMaskCfg.regionalID, Range(1, 79));
  EXPECT_EQ(read.privacyMaskCfg.enable.opt, Texts("w80"));
  EXPECT_EQ(read.privacyMaskCfg.colorType.opt, Texts("w81"));
  EXPECT_EQ(read.privacyMaskCfg.delPrivacyMaskCfg.opt, Texts("w82"));
  EXPECT_EQ(read.privacyMaskCfg.privacyMaskCfgEnable.opt, Texts("w83"));
  EXPECT_EQ(read.privacyMaskCfg.currentRegionEnable.opt, Texts("w84"));
  EXPECT_EQ(read.privacyMaskCfg.activeZoomRatio, Range(1, 85));
  EXPECT_EQ(read.privacyMaskCfg.privacyMaskNameLen, Range(1, 86));
  EXPECT_EQ(read.privacyMaskCfg.privacyMaskArea.region.regionType.opt, Texts("w89"));
  EXPECT_EQ(read.privacyMaskCfg.privacyMaskArea.region.vertexNum, Range(1, 90));
  EXPECT_EQ(read.smartTrackCfg.enable.opt, Texts("w92"));
  EXPECT_EQ(read.smartTrackCfg.duration, Range(1, 93));
  EXPECT_TRUE(read.zoomRatioCtrl.enabled);
  EXPECT_EQ(read.ptzLock.ptzLockCtrl.opt, Texts("w97"));
  EXPECT_EQ(read.ptzLock.supportFunction.opt, Texts("w98"));
  EXPECT_TRUE(read.support3DPTZ);
  SurvivesDamage<PTZAbility>(kPTZAbility);
}

TEST(PTZAbility, ReportsAReplyPastTheLimit) {
  PTZAbility read;
  const Observed seen =
      ExpectGrowth(Into(read, PTZAbility::GetPTZAbility, 1), {.step = 1024, .limit = 1024000});

  EXPECT_EQ(
      seen.debugs,
      Texts("[qo]failure to CCapabilityApp::GetPTZAbility, userID = [user], error code = [43]"));
  EXPECT_EQ(seen.errors, Texts());
}

TEST(PTZAbility, ANegativeChannelNamesNone) {
  PTZAbility read;
  EXPECT_EQ(Answered(Into(read, PTZAbility::GetPTZAbility, -3), "").Sent().body,
            R"(<PTZAbility version="2.0"><channelNO>0xff</channelNO></PTZAbility>)");
}

TEST(PTZAbility, ADefaultAloneIsKeptButReportsNothing) {
  const Patrol patrol(XmlFixture(R"(<Patrol><dwellTime default="5"/></Patrol>)").First());

  EXPECT_FALSE(patrol.present);
  EXPECT_TRUE(patrol.dwellTime.hasDefault);
  EXPECT_EQ(patrol.dwellTime.defaultValue, 5);
}

TEST(PTZAbility, AnEmptyDefaultIsADefaultOfZero) {
  Patrol patrol(XmlFixture(R"(<Patrol><speed min="1" max="40" default="4"/></Patrol>)").First());
  patrol.Parse(XmlFixture(R"(<Patrol><speed min="1" max="40" default=""/></Patrol>)").First());

  EXPECT_TRUE(patrol.speed.hasDefault);
  EXPECT_EQ(patrol.speed.defaultValue, 0);
}

TEST(PTZAbility, ZoomFlagsNeedExactlyTheWordTrue) {
  const PTZAbility read(R"(<PTZAbility>
    <PTZZoomIn><enabled>1</enabled></PTZZoomIn>
    <ZoomRatioCtrl><enable opt="true,false"/></ZoomRatioCtrl>
  </PTZAbility>)");

  EXPECT_TRUE(read.ptzZoomIn.present);
  EXPECT_FALSE(read.ptzZoomIn.enabled);
  EXPECT_TRUE(read.zoomRatioCtrl.present);
  EXPECT_FALSE(read.zoomRatioCtrl.enabled);
}

template <class Value, class Save, class Get>
void ExpectKeepsTheFirstValue(Save save, Get get) {
  Value reported;
  reported.present = true;
  Value out;
  EXPECT_FALSE(get(out, "dome", "gate", 1)) << "the caches share no entries";
  EXPECT_TRUE(save(reported, "dome", "gate", 1));
  EXPECT_TRUE(save(Value(), "dome", "gate", 1));

  EXPECT_TRUE(get(out, "dome", "gate", 1));
  EXPECT_FALSE(get(out, "Dome", "gate", 1));
  EXPECT_FALSE(get(out, "dome", "", 1));
  EXPECT_FALSE(get(out, "dome", "gate", 2));
  EXPECT_TRUE(out.present);
}

TEST(PTZAbility, EachCacheKeepsTheFirstValueOfAKey) {
  ExpectKeepsTheFirstValue<Preset>(PTZAbility::SavePresetAbility, PTZAbility::GetPresetAbility);
  ExpectKeepsTheFirstValue<Patrol>(PTZAbility::SavePatrolAbility, PTZAbility::GetPatrolAbility);
  ExpectKeepsTheFirstValue<Pattern>(PTZAbility::SavePatternAbility, PTZAbility::GetPatternAbility);
  ExpectKeepsTheFirstValue<OptElement<std::string>>(PTZAbility::SaveRemoveWiperStatusAbility,
                                                    PTZAbility::GetRemoveWiperStatusAbility);
}

TEST(PTZSynchronizeFOV, IsSupportedWhenListed) {
  const std::string listed =
      "<PTZChanelCap><isSupportOnepushSynchronizeFOV>false</isSupportOnepushSynchronizeFOV></"
      "PTZChanelCap>";
  const LogCapture log;

  EXPECT_TRUE(PTZSynchronizeFOV(listed).isSupportOnepushSynchronizeFOV);
  EXPECT_FALSE(PTZSynchronizeFOV("<PTZChanelCap/>").isSupportOnepushSynchronizeFOV);
  EXPECT_FALSE(PTZSynchronizeFOV("<PTZChanelCap>").isSupportOnepushSynchronizeFOV);
  ASSERT_EQ(log.Errors().size(), 1U);
  EXPECT_TRUE(log.Errors()[0].starts_with("Cann't Parse the XML, The error is at line[1]"));
  SurvivesDamage<PTZSynchronizeFOV>(listed);
}

constexpr char kCPTZPresetListCfg[] = R"(<PTZPresetList>
  <PTZPreset/>
  <PTZPreset>
    <enabled>true</enabled>
    <id>w4</id>
    <presetName>w5</presetName>
  </PTZPreset>
</PTZPresetList>)";

TEST(CPTZPresetListCfg, IsRead) {
  const CPTZPresetListCfg read(kCPTZPresetListCfg);

  EXPECT_FALSE(read.present);
  ASSERT_EQ(read.presets.size(), 1U);
  EXPECT_TRUE(read.presets[0].enabled);
  EXPECT_EQ(read.presets[0].id, "w4");
  EXPECT_EQ(read.presets[0].presetName, "w5");
  SurvivesDamage<CPTZPresetListCfg>(kCPTZPresetListCfg);
}

constexpr char kCPTZPatternListCfg[] = R"(<PTZPatternList>
  <PTZPattern/>
  <PTZPattern>
    <enabled>true</enabled>
    <id>w4</id>
    <patternName>w5</patternName>
  </PTZPattern>
</PTZPatternList>)";

TEST(CPTZPatternListCfg, IsRead) {
  const CPTZPatternListCfg read(kCPTZPatternListCfg);

  EXPECT_FALSE(read.present);
  ASSERT_EQ(read.patterns.size(), 1U);
  EXPECT_TRUE(read.patterns[0].enabled);
  EXPECT_EQ(read.patterns[0].id, "w4");
  EXPECT_EQ(read.patterns[0].patternName, "w5");
  SurvivesDamage<CPTZPatternListCfg>(kCPTZPatternListCfg);
}

constexpr char kCPTZPatrolListCfg[] = R"(<PTZPatrolList>
  <PTZPatrol/>
  <PTZPatrol>
    <enabled>true</enabled>
    <id>w4</id>
    <patrolName>w5</patrolName>
    <PatrolSequenceList>
      <PatrolSequence><presetID>3</presetID><seqSpeed>20</seqSpeed><delay>5</delay></PatrolSequence>
      <PatrolSequence/>
      <PatrolSequence><presetID>8</presetID></PatrolSequence>
    </PatrolSequenceList>
  </PTZPatrol>
</PTZPatrolList>)";

TEST(CPTZPatrolListCfg, IsRead) {
  const CPTZPatrolListCfg read(kCPTZPatrolListCfg);

  EXPECT_FALSE(read.present);
  ASSERT_EQ(read.patrols.size(), 1U);
  EXPECT_TRUE(read.patrols[0].enabled);
  EXPECT_EQ(read.patrols[0].id, "w4");
  EXPECT_EQ(read.patrols[0].patrolName, "w5");
  const std::vector<PatrolCfg>& steps = read.patrols[0].sequence;
  ASSERT_EQ(steps.size(), 2U);
  EXPECT_EQ(List(steps[0].presetID, steps[0].seqSpeed, steps[0].delay), List(3, 20, 5));
  EXPECT_EQ(List(steps[1].presetID, steps[1].seqSpeed, steps[1].delay), List(8, 0, 0));
  SurvivesDamage<CPTZPatrolListCfg>(kCPTZPatrolListCfg);
}

TEST(CPTZPresetListCfg, IgnoresOtherDocumentsSilently) {
  const LogCapture log;

  EXPECT_TRUE(CPTZPresetListCfg(kCPTZPatternListCfg).presets.empty());
  EXPECT_TRUE(CPTZPresetListCfg("<PTZPresetList>").presets.empty());
  EXPECT_EQ(log.Errors(), Texts());
}

}  // namespace
}  // namespace Orvane
