#include "Orvane/records/storage/CVRAbility.h"
#include "Orvane/records/storage/ChannelInputAbility.h"
#include "Orvane/records/storage/ClusterCapability.h"
#include "Orvane/records/storage/RAID.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kChannelInput[] = R"(<ChannelInputAbility>
  <channelNO>2</channelNO>
  <RecordPlan>
    <supportRecordType opt="a"/><allDayRecord opt="b"/><recordTime opt="c"/>
    <preRecorderTime opt="d"/><recorderDuration min="1" max="30"/>
    <redundancyRec opt="e"/><audioRec opt="f"/>
  </RecordPlan>
  <RecordQuery><supportRecordType opt="g"/></RecordQuery>
  <CameraInterface><cameraInterfaceEnable opt="h"/><cameraInterfaceType opt="i"/></CameraInterface>
  <WD1Enable opt="j"/>
  <recordPlanAbility opt="substream,Passback,lockduration" attri="recordbackup"/>
  <recordStreamType opt="k"/>
  <EventSearchType><majorType opt="l"/></EventSearchType>
</ChannelInputAbility>)";

TEST(ChannelInputAbility, IsFetchedAndRead) {
  ChannelInputAbility ability;
  const Operation fetch = Into(ability, ChannelInputAbility::GetChannelInputAbility, 2, "");
  ExpectGrowth(fetch, {.step = 8192, .limit = 81920, .extendedErrors = true});
  const Observed seen = Answered(fetch, kChannelInput);

  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body,
            R"(<ChannelInputAbility version="2.0"><channelNO>2</channelNO></ChannelInputAbility>)");
  EXPECT_EQ(ability.channelNO, 2);
  const RecordPlan& plan = ability.recordPlan;
  std::string words;
  for (const auto& options :
       {plan.supportRecordType, plan.allDayRecord, plan.recordTime, plan.preRecorderTime,
        plan.redundancyRec, plan.audioRec, ability.recordQuery.supportRecordType,
        ability.cameraInterface.cameraInterfaceEnable, ability.cameraInterface.cameraInterfaceType,
        ability.wd1Enable, ability.recordStreamType, ability.eventSearchType.majorType}) {
    words += options.opt.at(0);
  }
  EXPECT_EQ(words, "abcdefghijkl");
  EXPECT_EQ(plan.recorderDuration, Range(1, 30));
  EXPECT_EQ(List(ability.substream, ability.passback, ability.lockDuration, ability.recordBackup),
            List(true, false, true, false));
  SurvivesDamage<ChannelInputAbility>(kChannelInput);
}

TEST(ChannelInputAbility, ThePlanOptionsAloneMakeItPresent) {
  const ChannelInputAbility ability(R"(<ChannelInputAbility>
    <recordPlanAbility opt="recordbackup,passback"/></ChannelInputAbility>)");

  EXPECT_TRUE(ability.present);
  EXPECT_EQ(List(ability.substream, ability.passback, ability.lockDuration, ability.recordBackup),
            List(false, true, false, true));
}

constexpr char kCluster[] = R"(<ClusterCap>
  <isSupportModeSwitch>true</isSupportModeSwitch><isSupportCreation>true</isSupportCreation>
  <isSupportAddition>true</isSupportAddition><isSupportDeletion>true</isSupportDeletion>
  <maxSlaveNumber>4</maxSlaveNumber><maxChannelNumber>64</maxChannelNumber>
  <maxBandwidth>320</maxBandwidth>
  <isSupportDeviceConfig>true</isSupportDeviceConfig><isSupportStatus>true</isSupportStatus>
</ClusterCap>)";

TEST(ClusterCapability, IsFetchedAndRead) {
  ClusterCapability cap;
  const Operation fetch = Into(cap, ClusterCapability::GetClusterCap);
  const Observed seen = Answered(fetch, kCluster);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/ContentMgmt/Cluster/capabilities\r\n");
  EXPECT_EQ(List(cap.isSupportModeSwitch, cap.isSupportCreation, cap.isSupportAddition,
                 cap.isSupportDeletion, cap.isSupportDeviceConfig, cap.isSupportStatus),
            std::vector<bool>(6, true));
  EXPECT_EQ(List(cap.maxSlaveNumber, cap.maxChannelNumber, cap.maxBandwidth), List(4, 64, 320));
  EXPECT_EQ(Answered(fetch, "<ClusterCap/>").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<ClusterCapability>(kCluster);
}

TEST(CVRAbility, IsFetchedAndRead) {
  constexpr char kReply[] = R"(<CVRAbility><oneKeyConfigCVR>true</oneKeyConfigCVR>
    <restartCVRService>true</restartCVRService><oneKeyConfigSAN>1</oneKeyConfigSAN></CVRAbility>)";
  CVRAbility ability;
  const Operation fetch = Into(ability, CVRAbility::GetCVRAbility);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body, R"(<CVRAbility version="2.0"></CVRAbility>)");
  EXPECT_EQ(List(ability.oneKeyConfigCVR, ability.restartCVRService, ability.oneKeyConfigSAN),
            List(true, true, true));
  EXPECT_TRUE(Answered(fetch, "<CVRAbility/>").result);
  ExpectGrowth(fetch, {.step = 8192, .limit = 819200, .extendedErrors = true});
  SurvivesDamage<CVRAbility>(kReply);
}

constexpr char kRaid[] = R"(<RAID>
  <RaidType><Range>0</Range></RaidType>
  <RaidAutoRebuild><Range>1</Range></RaidAutoRebuild>
  <AdapterUpgrade><Range>2</Range></AdapterUpgrade>
  <MaxPdCount><Value>31</Value></MaxPdCount><MaxArrayCount><Value>32</Value></MaxArrayCount>
  <MaxVdCount><Value>33</Value></MaxVdCount><MaxCreateVdCount><Value>34</Value></MaxCreateVdCount>
  <SpareType><Range>3</Range></SpareType><RaidMode><Range>4</Range></RaidMode>
  <RebuildArray><Range>5</Range></RebuildArray><MigrateArray><Range>6</Range></MigrateArray>
  <MigrateArrayType>
    <RAID0><Range>7</Range></RAID0><RAID1><Range>8</Range></RAID1><RAID10><Range>9</Range></RAID10>
    <RAID1E><Range>10</Range></RAID1E><RAID5><Range>11</Range></RAID5>
    <RAID6><Range>12</Range></RAID6><RAID50><Range>13</Range></RAID50>
    <JBOD><Range>14</Range></JBOD><RAID60><Range>15</Range></RAID60>
  </MigrateArrayType>
  <ScanArray><Range>16</Range></ScanArray><StopArray><Range>17</Range></StopArray>
  <ArrayInitType><Range>18</Range></ArrayInitType><VdInitType><Range>19</Range></VdInitType>
  <MinVdSize><Value>35</Value></MinVdSize>
</RAID>)";

TEST(RAID, IsFetchedAndRead) {
  RAID raid;
  const Operation fetch = Into(raid, RAID::GetDeviceRAIDAbility);
  ExpectGrowth(fetch, {.step = 8192, .limit = 81920, .extendedErrors = true});
  const Observed seen = Answered(fetch, kRaid);

  EXPECT_EQ(seen.Sent().command, 7U);
  EXPECT_EQ(seen.Sent().bodyLength, 0U);
  EXPECT_TRUE(raid.present);
  const MigrateArrayType& from = raid.migrateArrayType;
  int expected = 0;
  for (const RangeElement& element :
       {raid.raidType,  raid.raidAutoRebuild, raid.adapterUpgrade, raid.spareType,
        raid.raidMode,  raid.rebuildArray,    raid.migrateArray,   from.raid0,
        from.raid1,     from.raid10,          from.raid1E,         from.raid5,
        from.raid6,     from.raid50,          from.jbod,           from.raid60,
        raid.scanArray, raid.stopArray,       raid.arrayInitType,  raid.vdInitType}) {
    EXPECT_EQ(element.range, List(expected++));
  }
  EXPECT_EQ(List(raid.maxPdCount, raid.maxArrayCount, raid.maxVdCount, raid.maxCreateVdCount,
                 raid.minVdSize),
            List(31, 32, 33, 34, 35));
  EXPECT_FALSE(RAID("<RAID><MaxPdCount><Value>16</Value></MaxPdCount></RAID>").present);
  SurvivesDamage<RAID>(kRaid);
}

}  // namespace
}  // namespace Orvane
