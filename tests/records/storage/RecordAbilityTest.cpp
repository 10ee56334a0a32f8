#include "Orvane/core/Errors.h"
#include "Orvane/records/storage/PrivacyAbility.h"
#include "Orvane/records/storage/RecordAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kRecordAbility[] = R"(<RecordAbility>
  <Label>true</Label>
  <CmdTriggerRecord>true</CmdTriggerRecord>
  <PackRecord>true</PackRecord>
  <RecordScheduleNum>5</RecordScheduleNum>
  <MonthlyDistribution>true</MonthlyDistribution>
  <monthlyDistributionAndRecodeType>true</monthlyDistributionAndRecodeType>
  <DailyDistribution>true</DailyDistribution>
  <findWithATMCond>true</findWithATMCond>
  <PlayBack>
    <controlSpeed min="1" max="11"/>
    <playBackReverseByName>true</playBackReverseByName>
    <playBackReverseByTime>true</playBackReverseByTime>
    <playbackBackupRecordAbility>true</playbackBackupRecordAbility>
    <supportInvalidChannelPlaybackByName>true</supportInvalidChannelPlaybackByName>
    <supportInvalidChannelPlaybackByTime>true</supportInvalidChannelPlaybackByTime>
    <PlayConvert>
      <VideoEncodeType><Range>0,18</Range></VideoEncodeType>
      <VideoEncodeEfficiency><Range>0,19</Range></VideoEncodeEfficiency>
      <VideoCabac>true</VideoCabac>
      <VideoResolutionList>
        <VideoResolutionEntry>
          <Index>27</Index><Name>1080p</Name><Resolution>1920*1080</Resolution>
          <VideoFrameRate>1,25</VideoFrameRate><VideoFrameRateN>30</VideoFrameRateN>
          <VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>
        </VideoResolutionEntry>
        <VideoResolutionEntry/>
        <VideoResolutionEntry><VideoBitrate>512,1024</VideoBitrate></VideoResolutionEntry>
      </VideoResolutionList>
      <IntervalBPFrame><Range>0,22</Range></IntervalBPFrame>
      <EFrame>23</EFrame>
    </PlayConvert>
    <TraversingVirtualPlane>
      <alertlineNum>25</alertlineNum>
      <AlertLine/>
      <AlertLine>
        <id>27</id>
        <crossDirection opt="bothway,up,rightToLeft"/>
        <sensitivityLevel min="1" max="29"/>
      </AlertLine>
      <alarmHandleType opt="monitor,center"/>
      <HumanFeature>
        <ageGroup opt="w32"/>
        <sex opt="w33"/>
        <withEyeGlass opt="w34"/>
      </HumanFeature>
      <ObjectFeature>
        <colorRatel min="1" max="36"/>
        <supportRGB>false</supportRGB>
      </ObjectFeature>
    </TraversingVirtualPlane>
    <FieldDetection>
      <intrusiongionNum>39</intrusiongionNum>
      <Intrusiongion/>
      <Intrusiongion>
        <id>41</id>
        <regionNum min="1" max="42"/>
        <duration min="1" max="43"/>
        <sensitivityLevel min="1" max="44"/>
        <rate min="1" max="45"/>
      </Intrusiongion>
      <alarmHandleType opt="monitor,center"/>
      <HumanFeature>
        <ageGroup opt="w48"/>
        <sex opt="w49"/>
        <withEyeGlass opt="w50"/>
      </HumanFeature>
      <ObjectFeature>
        <colorRatel min="1" max="52"/>
        <supportRGB>false</supportRGB>
      </ObjectFeature>
    </FieldDetection>
  </PlayBack>
  <RecordLockTime><rate min="1" max="55"/></RecordLockTime>
</RecordAbility>)";

TEST(RecordAbility, IsFetchedAndRead) {
  RecordAbility read;
  const Observed seen = Answered(Into(read, RecordAbility::GetRecordAbility), kRecordAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body, R"(<RecordAbility version="2.0"></RecordAbility>)");
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.label);
  EXPECT_TRUE(read.cmdTriggerRecord);
  EXPECT_TRUE(read.packRecord);
  EXPECT_EQ(read.recordScheduleNum, 5U);
  EXPECT_TRUE(read.monthlyDistribution);
  EXPECT_TRUE(read.monthlyDistributionAndRecodeType);
  EXPECT_TRUE(read.dailyDistribution);
  EXPECT_TRUE(read.findWithATMCond);
  EXPECT_EQ(read.playBack.controlSpeed, Range(1, 11));
  EXPECT_TRUE(read.playBack.playBackReverseByName);
  EXPECT_TRUE(read.playBack.playBackReverseByTime);
  EXPECT_TRUE(read.playBack.playbackBackupRecordAbility);
  EXPECT_TRUE(read.playBack.supportInvalidChannelPlaybackByName);
  EXPECT_TRUE(read.playBack.supportInvalidChannelPlaybackByTime);
  EXPECT_EQ(read.playBack.playConvert.videoEncodeType.range, List(0, 18));
  EXPECT_EQ(read.playBack.playConvert.videoEncodeEfficiency.range, List(0, 19));
  EXPECT_TRUE(read.playBack.playConvert.videoCabac);
  const auto& resolutions = read.playBack.playConvert.videoResolutionList;
  ASSERT_EQ(resolutions.size(), 3U);
  EXPECT_EQ(resolutions[0].index, 27);
  EXPECT_EQ(resolutions[0].name, "1080p");
  EXPECT_EQ(resolutions[0].resolution, "1920*1080");
  EXPECT_EQ(resolutions[0].videoFrameRate, List(1, 25));
  EXPECT_EQ(resolutions[0].videoFrameRateN, List(30));
  EXPECT_EQ(resolutions[0].videoBitrate, Range(32, 8192));
  EXPECT_FALSE(resolutions[0].hasBitrateList);
  EXPECT_FALSE(resolutions[1].present);
  EXPECT_TRUE(resolutions[2].hasBitrateList);
  EXPECT_EQ(resolutions[2].bitrateList, List(512, 1024));
  EXPECT_EQ(read.playBack.playConvert.intervalBPFrame.range, List(0, 22));
  EXPECT_EQ(read.playBack.playConvert.eFrame, 23U);
  const TraverVirtualPlane& traversingVirtualPlane = read.playBack.traversingVirtualPlane;
  EXPECT_EQ(traversingVirtualPlane.alertlineNum, 25U);
  ASSERT_EQ(traversingVirtualPlane.alertLine.size(), 1U);
  const AlertLineOfRA& alertLine = traversingVirtualPlane.alertLine[0];
  EXPECT_EQ(alertLine.id, 27);
  EXPECT_EQ(alertLine.crossDirection,
            List(CrossDirection::kBothWays, CrossDirection::kRightToLeft));
  EXPECT_EQ(seen.errors, Texts("[up] is not exist in 'crossDirection'."));
  EXPECT_EQ(alertLine.sensitivityLevel, Range(1, 29));
  EXPECT_EQ(traversingVirtualPlane.alarmHandleType,
            List(AlarmHandleType::kMonitor, AlarmHandleType::kCenter));
  const HumanFeature& humanFeature = traversingVirtualPlane.humanFeature;
  EXPECT_EQ(humanFeature.ageGroup.opt, Texts("w32"));
  EXPECT_EQ(humanFeature.sex.opt, Texts("w33"));
  EXPECT_EQ(humanFeature.withEyeGlass.opt, Texts("w34"));
  EXPECT_EQ(traversingVirtualPlane.objectFeature.colorRatel, Range(1, 36));
  EXPECT_TRUE(traversingVirtualPlane.objectFeature.supportRGB);
  EXPECT_EQ(read.playBack.fieldDetection.intrusiongionNum, 39U);
  ASSERT_EQ(read.playBack.fieldDetection.intrusiongion.size(), 1U);
  const IntrusiongionOfRA& intrusiongion = read.playBack.fieldDetection.intrusiongion[0];
  EXPECT_EQ(intrusiongion.id, 41);
  EXPECT_EQ(intrusiongion.regionNum, Range(1, 42));
  EXPECT_EQ(intrusiongion.duration, Range(1, 43));
  EXPECT_EQ(intrusiongion.sensitivityLevel, Range(1, 44));
  EXPECT_EQ(intrusiongion.rate, Range(1, 45));
  EXPECT_EQ(read.playBack.fieldDetection.alarmHandleType,
            List(AlarmHandleType::kMonitor, AlarmHandleType::kCenter));
  EXPECT_EQ(read.playBack.fieldDetection.humanFeature.ageGroup.opt, Texts("w48"));
  EXPECT_EQ(read.playBack.fieldDetection.humanFeature.sex.opt, Texts("w49"));
  EXPECT_EQ(read.playBack.fieldDetection.humanFeature.withEyeGlass.opt, Texts("w50"));
  EXPECT_EQ(read.playBack.fieldDetection.objectFeature.colorRatel, Range(1, 52));
  EXPECT_TRUE(read.playBack.fieldDetection.objectFeature.supportRGB);
  EXPECT_EQ(read.recordLockTime.rate, Range(1, 55));
  SurvivesDamage<RecordAbility>(kRecordAbility);
}

TEST(TraverVirtualPlane, CountsHeldEntriesOnlyWhenTheReadingFindsAnElementOfTheList) {
  struct Case {
    const char* plane;
    const char* field;
    bool present;
  };
  for (const Case& c : {Case{"<p><AlertLine/></p>", "<f><Intrusiongion/></f>", true},
                        Case{"<p><Other/></p>", "<f><Other/></f>", false}}) {
    TraverVirtualPlane plane;
    plane.alertLine.emplace_back();
    plane.Parse(XmlFixture(c.plane).First());
    EXPECT_EQ(plane.present, c.present) << c.plane;
    EXPECT_EQ(plane.alertLine.size(), 1U);

    FieldDetectionOfRA field;
    field.intrusiongion.emplace_back();
    field.Parse(XmlFixture(c.field).First());
    EXPECT_EQ(field.present, c.present) << c.field;
    EXPECT_EQ(field.intrusiongion.size(), 1U);
  }
}

TEST(RecordAbility, ReportsAReplyPastTheLimit) {
  RecordAbility read;
  const Observed seen = ExpectGrowth(Into(read, RecordAbility::GetRecordAbility),
                                     {.step = 8192, .limit = 8192000, .extendedErrors = true});

  EXPECT_EQ(
      seen.debugs,
      Texts(
          "[KVD]failure to CCapabilityApp::GetRecordAbility, userID = [user], error code = [43]"));
  EXPECT_EQ(
      seen.errors,
      Texts(
          "[KVD]failure to CCapabilityApp::GetRecordAbility, userID = [user], error code = [43]"));
}

TEST(RecordAbility, CachesTheFirstAnswerOfAKey) {
  RecordAbility read;
  const Operation fetch = Into(read, RecordAbility::GetRecordAbilityTryCache, "hall");
  EXPECT_EQ(Refused(fetch, 1000).error, kErrorNotSupported);
  EXPECT_EQ(Answered(fetch, "<RecordAbility><Label>true</Label></RecordAbility>").error, 0U);

  read = RecordAbility();
  const Observed hit = Refused(fetch, 7);
  EXPECT_TRUE(hit.result);
  EXPECT_EQ(hit.error, kUntouched);
  EXPECT_TRUE(hit.requests.empty());
  EXPECT_TRUE(read.label);
  EXPECT_FALSE(Refused(Into(read, RecordAbility::GetRecordAbilityTryCache, "yard"), 7).result);
}

std::string Tracks(const std::vector<std::string>& ids) {
  std::string text = "<CMSearchDescription><mosaicRestoreStreamList>";
  for (const std::string& id : ids) {
    text +=
        "<mosaicRestoreStream><playBackTrackID>" + id + "</playBackTrackID></mosaicRestoreStream>";
  }
  return text + "</mosaicRestoreStreamList></CMSearchDescription>";
}

TEST(PrivacyAbility, SplitsTracksAtTheirLastZeroAndAddsThem) {
  PrivacyAbility read(Tracks({"301", "1201"}));
  const std::string reply = Tracks({"102", "1001", "1203", "", "77", "110", "x01", "999999999901"});
  const Observed seen = Answered(Into(read, PrivacyAbility::GetRecordPrivacyAbility), reply);

  EXPECT_EQ(seen.Sent().line, "GET /KORVA/ContentMgmt/search/capabilities\r\n");
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.hasMosaicRestoreStreamList);
  EXPECT_EQ(read.mosaicRestoreTracks, (std::map<int, int>{{1, 2}, {3, 1}, {10, 1}, {12, 3}}));
  EXPECT_EQ(seen.errors, std::vector<std::string>(4, "playBackTrackID is invalid."));
  SurvivesDamage<PrivacyAbility>(Tracks({"102", "1001"}));
}

TEST(PrivacyAbility, LogsAnInvalidTrackUnderItsParse) {
  const LogCapture log;
  const PrivacyAbility read(Tracks({"77"}));

  EXPECT_EQ(log.Errors(), Texts("playBackTrackID is invalid."));
  EXPECT_EQ(log.LastFunction(), "Orvane::PrivacyAbility::Parse");
}

TEST(PrivacyAbility, ReportsAReplyPastTheLimit) {
  PrivacyAbility read;
  const Observed seen = ExpectGrowth(Into(read, PrivacyAbility::GetRecordPrivacyAbility),
                                     {.step = 10240, .limit = 1024000, .extendedErrors = true});

  EXPECT_EQ(seen.debugs, Texts());
  EXPECT_EQ(seen.errors, Texts());
}

constexpr char kDevicePrivacyAbility[] = R"(<VideoCap>
  <isSupportPrivacyMask>true</isSupportPrivacyMask>
</VideoCap>)";

TEST(DevicePrivacyAbility, IsFetchedAndRead) {
  DevicePrivacyAbility read;
  const Observed seen = Answered(Into(read, DevicePrivacyAbility::GetDeviceRecordPrivacyAbility),
                                 kDevicePrivacyAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/Video/capabilities\r\n");
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.isSupportPrivacyMask);
  SurvivesDamage<DevicePrivacyAbility>(kDevicePrivacyAbility);
}

}  // namespace
}  // namespace Orvane
