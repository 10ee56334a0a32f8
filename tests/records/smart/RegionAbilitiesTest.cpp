#include "Base/StringUtil.h"
#include "Orvane/core/Errors.h"
#include "Orvane/records/smart/RegionAbilities.h"
#include "Orvane/records/smart/ScheduleCap.h"
#include "Orvane/records/smart/SmartCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// "@" stands for the event's name.
constexpr char kEvent[] = R"(<@>
  <id>1</id>
  <enabled>false</enabled>
  <normalizedScreenSize>
    <normalizedScreenWidth>1000</normalizedScreenWidth>
    <normalizedScreenHeight>800</normalizedScreenHeight>
  </normalizedScreenSize>
  <@RegionList size="4">
    <@Region>
      <id>2</id>
      <sensitivityLevel min="1" max="100"/>
      <timeThreshold min="5" max="60"/>
      <objectOccupation min="10" max="90"/>
      <RegionCoordinatesList>
        <RegionCoordinates><positionX>30</positionX><positionY>40</positionY></RegionCoordinates>
        <RegionCoordinates><positionX>50</positionX></RegionCoordinates>
      </RegionCoordinatesList>
    </@Region>
    <@Region><id>3</id></@Region>
  </@RegionList>
  <mutexAbility opt="faceSnap"/>
  <isSupportMultiScene>true</isSupportMultiScene>
</@>)";

/// Checks what all events share, and gives the region for a look at the rest.
template <class Event>
auto FetchedRegion(bool (*fetch)(Event&, unsigned int&, int, unsigned int), const char* name,
                   std::uint32_t command) {
  SCOPED_TRACE(name);
  const std::string reply = Base::StringUtil::StringReplace(kEvent, "@", name);
  Event read;
  EXPECT_EQ(Answered(Into(read, fetch, 6U), "<Other/>").error, kErrorNotSupported);
  const Observed seen = Answered(Into(read, fetch, 6U), reply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, command);
  EXPECT_EQ(seen.Sent().channel, 6);
  EXPECT_EQ(read.id, "1");
  EXPECT_TRUE(read.enabled) << "any text says that the event can be enabled";
  EXPECT_EQ(read.normalizedScreenSize.normalizedScreenWidth, 1000U);
  EXPECT_EQ(read.normalizedScreenSize.normalizedScreenHeight, 800U);
  EXPECT_EQ(read.size, 4);
  EXPECT_EQ(read.mutexAbility.opt, Texts("faceSnap"));
  EXPECT_TRUE(read.isSupportMultiScene);
  const auto& region = read.regionList.region;
  EXPECT_EQ(region.id, "2");
  EXPECT_EQ(region.sensitivityLevel, Range(1, 100));
  EXPECT_EQ(region.regionCoordinatesList.point.positionX, 30U);
  EXPECT_EQ(region.regionCoordinatesList.point.positionY, 40U);
  SurvivesDamage<Event>(reply);
  return region;
}

TEST(RegionAbilities, AreFetchedAndRead) {
  FetchedRegion(RegionEntranceCap::GetRegionEntranceAbility, "RegionEntrance", 3502);
  FetchedRegion(RegionExitingCap::GetRegionExitingAbility, "RegionExiting", 3511);
  EXPECT_EQ(
      FetchedRegion(RegionLoiteringCap::GetRegionLoiteringAbility, "Loitering", 3520).timeThreshold,
      Range(5, 60));
  EXPECT_EQ(FetchedRegion(RegionGroupCap::GetRegionGroupAbility, "Group", 3529).objectOccupation,
            Range(10, 90));
  EXPECT_EQ(FetchedRegion(RegionRapidCap::GetRegionRapidAbility, "RapidMove", 3538).timeThreshold,
            Range(5, 60));
  EXPECT_EQ(FetchedRegion(RegionParkingCap::GetRegionParkingAbility, "Parking", 3547).timeThreshold,
            Range(5, 60));
  EXPECT_EQ(FetchedRegion(RegionUnBaggageCap::GetRegionUnBaggageAbility, "UnattendedBaggage", 3556)
                .timeThreshold,
            Range(5, 60));
  EXPECT_EQ(FetchedRegion(RegionBaggageCap::GetRegionBaggageAbility, "AttendedBaggage", 3565)
                .timeThreshold,
            Range(5, 60));
}

TEST(RegionAbilities, LogAForeignRootUnderTheirOwnParse) {
  const LogCapture log;
  const RegionParkingCap read("<Other/>");

  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
  EXPECT_EQ(log.LastFunction(), "Orvane::RegionParkingCap::Parse");
}

TEST(RegionGroupCap, AMissingSizeKeepsTheLastAndAnEmptyOneIsZero) {
  RegionGroupCap read(R"(<Group><GroupRegionList size="4"/></Group>)");
  EXPECT_TRUE(read.present);
  EXPECT_FALSE(read.regionList.present);

  read.Parse("<Group><GroupRegionList/></Group>");
  EXPECT_EQ(read.size, 4);
  read.Parse(R"(<Group><GroupRegionList size=""/></Group>)");
  EXPECT_EQ(read.size, 0);
}

TEST(RegionGroupCap, ReportsAReplyPastTheLimit) {
  RegionGroupCap read;
  const Observed seen = ExpectGrowth(Into(read, RegionGroupCap::GetRegionGroupAbility, 1U),
                                     {.step = 16384, .limit = 16384000, .extendedErrors = true});

  EXPECT_EQ(seen.debugs, Texts("[kvd]failure to CCapabilityApp::GetRegionGroupAbility, userID = "
                               "[user], error code = [43]"));
  EXPECT_EQ(seen.errors, Texts());
}

constexpr char kSmartCap[] = R"(<SmartCap>
  <isSupportROI>true</isSupportROI>
  <isSupportFaceDetect>true</isSupportFaceDetect>
  <isSupportIntelliTrace>true</isSupportIntelliTrace>
  <isSupportFieldDetection>true</isSupportFieldDetection>
  <isSupportDefocusDetection>true</isSupportDefocusDetection>
  <isSupportAudioDetection>true</isSupportAudioDetection>
  <isSupportSceneChangeDetection>true</isSupportSceneChangeDetection>
  <isSupportLineDetection>true</isSupportLineDetection>
  <isSupportRegionEntrance>true</isSupportRegionEntrance>
  <isSupportRegionExiting>true</isSupportRegionExiting>
  <isSupportLoitering>true</isSupportLoitering>
  <isSupportGroup>true</isSupportGroup>
  <isSupportRapidMove>true</isSupportRapidMove>
  <isSupportParking>true</isSupportParking>
  <isSupportUnattendedBaggage>true</isSupportUnattendedBaggage>
  <isSupportAttendedBaggage>true</isSupportAttendedBaggage>
  <isSupportShipsDetection>true</isSupportShipsDetection>
</SmartCap>)";

TEST(SmartCap, IsFetchedAndRead) {
  SmartCap read;
  const Observed seen = Answered(Into(read, SmartCap::GetSmartCapAbility, 6U), kSmartCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 3500U);
  EXPECT_EQ(seen.Sent().channel, std::nullopt);
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.isSupportROI);
  EXPECT_TRUE(read.isSupportFaceDetect);
  EXPECT_TRUE(read.isSupportIntelliTrace);
  EXPECT_TRUE(read.isSupportFieldDetection);
  EXPECT_TRUE(read.isSupportDefocusDetection);
  EXPECT_TRUE(read.isSupportAudioDetection);
  EXPECT_TRUE(read.isSupportSceneChangeDetection);
  EXPECT_TRUE(read.isSupportLineDetection);
  EXPECT_TRUE(read.isSupportRegionEntrance);
  EXPECT_TRUE(read.isSupportRegionExiting);
  EXPECT_TRUE(read.isSupportLoitering);
  EXPECT_TRUE(read.isSupportGroup);
  EXPECT_TRUE(read.isSupportRapidMove);
  EXPECT_TRUE(read.isSupportParking);
  EXPECT_TRUE(read.isSupportUnattendedBaggage);
  EXPECT_TRUE(read.isSupportAttendedBaggage);
  EXPECT_TRUE(read.isSupportShipsDetection);
  SurvivesDamage<SmartCap>(kSmartCap);
}

TEST(SmartCap, IsUnsupportedOnlyWithoutAnyFlag) {
  SmartCap read;
  const Operation fetch = Into(read, SmartCap::GetSmartCapAbility, 1U);

  EXPECT_EQ(Answered(fetch, "<SmartCap/>").error, kErrorNotSupported);
  EXPECT_TRUE(Answered(fetch, "<SmartCap><isSupportROI>1</isSupportROI></SmartCap>").result);
  EXPECT_FALSE(read.isSupportROI);
}

Operation FetchSchedule(ScheduleCap& out) {
  return [&out](unsigned int& error, int userId) {
    return ScheduleCap::GetScheduleCapAbility(out, 3584, error, userId, 6);
  };
}

constexpr char kScheduleCap[] = R"(<Schedule>
  <id>w2</id>
  <eventType>w3</eventType>
  <inputIOPortID>w4</inputIOPortID>
  <outputIOPortID>w5</outputIOPortID>
  <videoInputChannelID>w6</videoInputChannelID>
  <TimeBlockList size="56">
    <TimeBlock><dayOfWeek opt="1,7"/></TimeBlock>
    <TimeBlock><dayOfWeek opt="2"/></TimeBlock>
  </TimeBlockList>
  <HolidayBlockList>
    <TimeBlock>
      <dayOfWeek opt="w10"/>
      <TimeRange>
        <beginTime>w12</beginTime>
        <endTime>w13</endTime>
      </TimeRange>
    </TimeBlock>
  </HolidayBlockList>
</Schedule>)";

TEST(ScheduleCap, IsFetchedAndRead) {
  ScheduleCap read;
  const Observed seen = Answered(FetchSchedule(read), kScheduleCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 3584U);
  EXPECT_EQ(seen.Sent().channel, 6);
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.id, "w2");
  EXPECT_EQ(read.eventType, "w3");
  EXPECT_EQ(read.inputIOPortID, "w4");
  EXPECT_EQ(read.outputIOPortID, "w5");
  EXPECT_EQ(read.videoInputChannelID, "w6");
  EXPECT_EQ(read.timeBlockList.size, 56);
  EXPECT_EQ(read.timeBlockList.timeBlock.dayOfWeek.opt, Texts("1", "7"));
  EXPECT_EQ(read.holidayBlockList.timeBlock.dayOfWeek.opt, Texts("w10"));
  EXPECT_EQ(read.holidayBlockList.timeBlock.timeRange.beginTime, "w12");
  EXPECT_EQ(read.holidayBlockList.timeBlock.timeRange.endTime, "w13");
  SurvivesDamage<ScheduleCap>(kScheduleCap);
}

TEST(ScheduleCap, AnEmptyBlockListCountsOnlyWithItsSize) {
  ScheduleCap read;

  EXPECT_EQ(Answered(FetchSchedule(read), "<Schedule><TimeBlockList/></Schedule>").error,
            kErrorNotSupported);
  EXPECT_TRUE(ScheduleCap(R"(<Schedule><TimeBlockList size="8"/></Schedule>)").present);
}

}  // namespace
}  // namespace Orvane
