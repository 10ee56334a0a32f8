#include "Orvane/records/smart/EventAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Handle = AlarmHandleType;

constexpr char kEventAbility[] = R"(<EventAbility version="2.0">
  <channelNO>3</channelNO>
  <ExceptionAlarm>
    <exceptionType opt="diskFull,raid,fanException"/><alarmHandleType opt="monitor,audio"/>
  </ExceptionAlarm>
  <AlarmIn><alarmTime>1</alarmTime><alarmHandleType opt="center"/></AlarmIn>
  <AlarmOut><alarmTime>2</alarmTime><pulseDuration opt="5,10,30,60,120,300,600,manual"/></AlarmOut>
  <FaceDetection>
    <detectFaceEnable opt="true,false"/><detectFaceSensitive min="1" max="2"/>
    <alarmTime>4</alarmTime><alarmHandleType opt="alarmout"/><triggerRecord>true</triggerRecord>
  </FaceDetection>
  <Track>
    <trackEnable opt="true"/><stopTrackWhenFindFace opt="true"/>
    <stopTrackThreshold min="1" max="3"/>
    <ManualTrace>
      <enabled>true</enabled><trackType opt="normalTrack,highSpeedRoadTrack,urbanRoadTrack"/>
    </ManualTrace>
  </Track>
  <VoiceDetection>
    <enable opt="true"/>
    <Abnormal>
      <sensitivityLevel min="1" max="4"/>
      <audioMode opt="sensitivityDetection,thresholdDetection,all"/>
      <enable opt="true"/><threshold min="1" max="5"/>
    </Abnormal>
    <alarmTime>5</alarmTime><alarmHandleType opt="picture"/>
    <audioSteepDrop><enable opt="on,off"/><sensitivityLevel min="1" max="6"/></audioSteepDrop>
  </VoiceDetection>
  <TraversingVirtualPlane>
    <enable opt="true"/><enableDualVca opt="lines"/><alertlineNum>6</alertlineNum>
    <alertlineID min="1" max="7"/>
    <AlertLine>
      <id>7</id><crossDirection opt="bothway,rightToLeft"/><sensitivityLevel min="1" max="8"/>
    </AlertLine>
    <AlertLine/><AlertLine><id>8</id></AlertLine>
    <alarmTime>9</alarmTime><alarmHandleType opt="wirelesslight"/><recogRuleType opt="human"/>
  </TraversingVirtualPlane>
  <FieldDetection>
    <enable opt="true"/><enableDualVca opt="regions"/><intrusiongionNum>10</intrusiongionNum>
    <intrusiongionID min="1" max="9"/><Intrusiongion/>
    <Intrusiongion>
      <id>11</id><regionNum min="1" max="10"/><duration min="1" max="11"/>
      <sensitivityLevel min="1" max="12"/><rate min="1" max="13"/>
    </Intrusiongion>
    <alarmTime>12</alarmTime><alarmHandleType opt="uploadftp"/>
  </FieldDetection>
  <DefousDetection>
    <enable opt="true"/><alarmHandleType opt="audio"/><sensitivityLevel min="1" max="14"/>
  </DefousDetection>
  <SceneChangeDetection>
    <enable opt="true"/><sensitiveLevel min="1" max="15"/><alarmTime>13</alarmTime>
    <alarmHandleType opt="monitor"/><sceneChangeDetectionRecord>true</sceneChangeDetectionRecord>
  </SceneChangeDetection>
  <VCADetection>
    <enable opt="true"/><alarmTime>14</alarmTime><alarmHandleType opt="center,record"/>
    <preset>true</preset><cruise>true</cruise><ptzTrack>true</ptzTrack>
  </VCADetection>
</EventAbility>)";

TEST(EventAbility, IsFetchedForTheDevicesOwnChannel) {
  EventAbility ability;
  const Operation fetch = Into(ability, EventAbility::GetEventAbility, 3U);
  const Observed seen = Answered(fetch, kEventAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.requests.size(), 1U) << "the handle types ask the device nothing";
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body,
            R"(<EventAbility version="2.0"><channelNO>3</channelNO></EventAbility>)");
  EXPECT_TRUE(ability.present);
  EXPECT_EQ(ability.channelNO, 3U);
  EXPECT_TRUE(Answered(fetch, "").result);
  EXPECT_EQ(ability.channelNO, kEventValueNotReported);

  const Observed atLimit =
      ExpectGrowth(fetch, {.step = 8192, .limit = 81920, .extendedErrors = true});
  EXPECT_EQ(
      atLimit.errors,
      Texts("[KVD]failure to CCapabilityApp::GetEventAbility, userID = [user], error code = [43]"));
  EXPECT_EQ(atLimit.debugs, atLimit.errors);
  SurvivesDamage<EventAbility>(kEventAbility);
}

TEST(EventAbility, ReadsTheAlarms) {
  using enum PulseDuration;
  const EventAbility ability(kEventAbility);

  EXPECT_EQ(ability.exceptionAlarm.exceptionType,
            List(ExceptionType::kDiskFull, ExceptionType::kRaid, ExceptionType::kFanException));
  EXPECT_EQ(ability.exceptionAlarm.alarmHandleType, List(Handle::kMonitor, Handle::kAudio));
  EXPECT_EQ(ability.alarmIn.alarmTime, 1U);
  EXPECT_EQ(ability.alarmIn.alarmHandleType, List(Handle::kCenter));
  EXPECT_EQ(ability.alarmOut.alarmTime, 2U);
  EXPECT_EQ(ability.alarmOut.pulseDuration, List(k5Seconds, k10Seconds, k30Seconds, k1Minute,
                                                 k2Minutes, k5Minutes, k10Minutes, kManual));
}

TEST(EventAbility, ReadsTheDetections) {
  const EventAbility ability(kEventAbility);

  const FaceDetection& face = ability.faceDetection;
  EXPECT_TRUE(face.detectFaceEnable && face.triggerRecord);
  EXPECT_EQ(face.detectFaceSensitive, Range(1, 2));
  EXPECT_EQ(face.alarmHandleType, List(Handle::kAlarmOut));

  const VoiceDetection& voice = ability.voiceDetection;
  EXPECT_TRUE(voice.enable && voice.abnormal.enable);
  EXPECT_EQ(List(voice.abnormal.sensitivityLevel, voice.abnormal.threshold,
                 voice.audioSteepDrop.sensitivityLevel),
            List(Range(1, 4), Range(1, 5), Range(1, 6)));
  EXPECT_EQ(voice.abnormal.audioMode,
            List(AudioMode::kBySensitivity, AudioMode::kByThreshold, AudioMode::kAll));
  EXPECT_EQ(voice.audioSteepDrop.enable.opt, Texts("on", "off"));
  EXPECT_EQ(voice.alarmHandleType, List(Handle::kPicture));

  EXPECT_TRUE(ability.defousDetection.enable);
  EXPECT_EQ(ability.defousDetection.alarmHandleType, List(Handle::kAudio));
  EXPECT_EQ(ability.defousDetection.sensitivityLevel, Range(1, 14));

  const SceneChangeDetection& scene = ability.sceneChangeDetection;
  EXPECT_TRUE(scene.enable && scene.sceneChangeDetectionRecord);
  EXPECT_EQ(scene.sensitiveLevel, Range(1, 15));
  EXPECT_EQ(scene.alarmHandleType, List(Handle::kMonitor));

  const VCADetection& vca = ability.vcaDetection;
  EXPECT_TRUE(vca.enable && vca.preset && vca.cruise && vca.ptzTrack);
  EXPECT_EQ(vca.alarmHandleType, List(Handle::kCenter));
  EXPECT_EQ(List(face.alarmTime, voice.alarmTime, scene.alarmTime, vca.alarmTime),
            List(4U, 5U, 13U, 14U));
}

TEST(EventAbility, ReadsTrackingLinesAndRegions) {
  const EventAbility ability(kEventAbility);

  const Track& track = ability.track;
  EXPECT_TRUE(track.trackEnable && track.stopTrackWhenFindFace && track.manualTrace.enabled);
  EXPECT_EQ(track.stopTrackThreshold, Range(1, 3));
  EXPECT_EQ(track.manualTrace.trackType,
            List(TrackType::kNormal, TrackType::kHighSpeedRoad, TrackType::kUrbanRoad));

  const TraversingVirtualPlane& plane = ability.traversingVirtualPlane;
  ASSERT_EQ(plane.alertLine.size(), 2U);
  const AlertLine& line = plane.alertLine[0];
  EXPECT_TRUE(plane.enable);
  EXPECT_EQ(Texts(plane.enableDualVca.opt.at(0), plane.recogRuleType.opt.at(0)),
            Texts("lines", "human"));
  EXPECT_EQ(List(plane.alertlineNum, plane.alarmTime), List(6U, 9U));
  EXPECT_EQ(List(plane.alertlineID, line.sensitivityLevel), List(Range(1, 7), Range(1, 8)));
  EXPECT_EQ(List(line.id, plane.alertLine[1].id), List(7, 8));
  EXPECT_EQ(line.crossDirection, List(CrossDirection::kBothWays, CrossDirection::kRightToLeft));
  EXPECT_EQ(plane.alarmHandleType, List(Handle::kWirelessLight));

  const FieldDetection& field = ability.fieldDetection;
  ASSERT_EQ(field.intrusiongion.size(), 1U);
  const Intrusiongion& region = field.intrusiongion[0];
  EXPECT_TRUE(field.enable);
  EXPECT_EQ(field.enableDualVca.opt, Texts("regions"));
  EXPECT_EQ(List(field.intrusiongionNum, field.alarmTime), List(10U, 12U));
  EXPECT_EQ(region.id, 11);
  EXPECT_EQ(List(field.intrusiongionID, region.regionNum, region.duration, region.sensitivityLevel,
                 region.rate),
            List(Range(1, 9), Range(1, 10), Range(1, 11), Range(1, 12), Range(1, 13)));
  EXPECT_EQ(field.alarmHandleType, List(Handle::kUploadFtp));
}

TEST(EventAbility, CountsAnyListOfOptionsButNoUnreportedNumber) {
  const std::pair<std::string, bool> cases[] = {
      {"<channelNO>4294967295</channelNO><ExceptionAlarm/>", false},
      {"<AlarmIn><alarmTime>4294967295</alarmTime></AlarmIn>", false},
      {"<VoiceDetection><alarmTime>4294967295</alarmTime></VoiceDetection>", true},
      {"<Track><trackEnable/></Track>", false},
      {R"(<Track><trackEnable attri="true"/></Track>)", true},
      {R"(<Track><trackEnable opt="false,true"/></Track>)", true},
      {R"(<AlarmIn><alarmHandleType opt=""/></AlarmIn>)", true},
      {"<FaceDetection><triggerRecord>1</triggerRecord></FaceDetection>", true},
      {"<TraversingVirtualPlane><AlertLine/><AlertLine/></TraversingVirtualPlane>", false},
  };
  for (const auto& [content, present] : cases) {
    const EventAbility ability("<EventAbility>" + content + "</EventAbility>");
    EXPECT_EQ(ability.present, present) << content;
    EXPECT_FALSE(ability.track.trackEnable) << content;
  }
}

TEST(EventAbility, SomeTextFlagsFollowTheTextAndOthersOnlyTurnOn) {
  EventAbility ability(kEventAbility);
  ability.Parse(R"(<EventAbility>
    <FaceDetection><triggerRecord>false</triggerRecord></FaceDetection>
    <Track><ManualTrace><enabled>false</enabled></ManualTrace></Track>
    <SceneChangeDetection>
      <sceneChangeDetectionRecord>TRUE</sceneChangeDetectionRecord>
    </SceneChangeDetection>
    <VCADetection><preset>false</preset><cruise>0</cruise><ptzTrack/></VCADetection>
  </EventAbility>)");

  EXPECT_FALSE(ability.faceDetection.triggerRecord);
  EXPECT_FALSE(ability.sceneChangeDetection.sceneChangeDetectionRecord);
  const VCADetection& vca = ability.vcaDetection;
  EXPECT_TRUE(ability.track.manualTrace.enabled && vca.preset && vca.cruise && vca.ptzTrack);
}

TEST(EventAbility, LogsAndSkipsUnknownOptions) {
  const LogCapture log;
  const EventAbility ability(R"(<EventAbility>
    <AlarmOut><pulseDuration opt="7,manual"/></AlarmOut>
    <Track><ManualTrace><trackType opt="NormalTrack"/></ManualTrace></Track>
    <VoiceDetection><Abnormal><audioMode opt="loud"/></Abnormal></VoiceDetection></EventAbility>)");

  EXPECT_EQ(ability.alarmOut.pulseDuration, List(PulseDuration::kManual));
  EXPECT_TRUE(ability.track.present);
  EXPECT_EQ(log.Errors(), Texts("[7] is not exist in 'PulseDuration'.",
                                "[NormalTrack] is not exist in 'trackType'.",
                                "[loud] is not exist in 'audioMode'."));
}

TEST(EventAbility, NamesTheRecordThatMetAnUnknownAction) {
  const LogCapture log;
  const EventAbility ability(R"(<EventAbility>
    <VCADetection><alarmHandleType opt="center,siren"/></VCADetection></EventAbility>)");

  EXPECT_EQ(ability.vcaDetection.alarmHandleType, List(AlarmHandleType::kCenter));
  EXPECT_EQ(log.Errors(), Texts("[siren] is not exist in 'alarmHandleType'."));
  EXPECT_EQ(log.LastFunction(), "Orvane::VCADetection::Parse");
}

TEST(EventAbility, KeepsTheFirstTrackSavedForAChannel) {
  EXPECT_TRUE(EventAbility::SaveTrackAbility(EventAbility(kEventAbility).track, "gate", "8000", 1));
  EXPECT_TRUE(EventAbility::SaveTrackAbility(Track(), "gate", "8000", 1));

  Track track;
  EXPECT_TRUE(EventAbility::GetTrackAbility(track, "gate", "8000", 1));
  EXPECT_FALSE(EventAbility::GetTrackAbility(track, "gate", "8000", 2));
  EXPECT_EQ(track.stopTrackThreshold, Range(1, 3));
}

TEST(ChannelEventAbility, ListsTheEventTypes) {
  constexpr char kCap[] = R"(<ChannelEventCap><eventType opt="motion,loss"/></ChannelEventCap>)";

  EXPECT_EQ(ChannelEventAbility(kCap).eventType.opt, Texts("motion", "loss"));
  EXPECT_TRUE(ChannelEventAbility("<ChannelEventCap><eventType/></ChannelEventCap>").present);
  SurvivesDamage<ChannelEventAbility>(kCap);
}

}  // namespace
}  // namespace Orvane
