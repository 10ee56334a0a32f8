#include "Orvane/records/signage/WindowContent.h"
#include "Orvane/records/signage/WindowWidgets.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPlayItemList[] = R"(<PlayItemList size="11">
  <PlayItem>
    <id>12</id>
    <materialNo>13</materialNo>
    <inputChannel>14</inputChannel>
    <playEffect opt="ash"/>
    <MarqueeInfo>
      <scrollType opt="birch"/>
      <scrollDeriction opt="cedar"/>
      <scrollSpeed min="1" max="15"/>
    </MarqueeInfo>
    <PlayDuration><durationType opt="elm"/><duration min="1" max="16"/></PlayDuration>
    <CharactersEffect>
      <fontSize min="1" max="17"/>
      <FontColor><RGB>18</RGB></FontColor>
      <BackColor><RGB>19</RGB></BackColor>
      <backTransparent min="1" max="20"/>
      <subtitlesEnabled>true</subtitlesEnabled>
      <scrollDirection opt="fir"/>
      <scrollSpeed min="1" max="21"/>
    </CharactersEffect>
    <switchEffect opt="hazel"/>
    <pageTime min="1" max="22"/>
    <scrollSpeed min="1" max="23"/>
  </PlayItem>
</PlayItemList>)";

TEST(PlayItemList, IsRead) {
  const PlayItemList cap(XmlFixture(kPlayItemList).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.size.value, 11);

  const auto& playItem = cap.playItem;
  EXPECT_EQ(playItem.id.value, 12);
  EXPECT_EQ(playItem.materialNo.value, 13);
  EXPECT_EQ(playItem.inputChannel.value, 14);
  EXPECT_EQ(playItem.playEffect.opt, Texts("ash"));
  EXPECT_EQ(playItem.marqueeInfo.scrollType.opt, Texts("birch"));
  EXPECT_EQ(playItem.marqueeInfo.scrollDeriction.opt, Texts("cedar"));
  EXPECT_EQ(playItem.marqueeInfo.scrollSpeed, Range(1, 15));
  EXPECT_EQ(playItem.playDuration.durationType.opt, Texts("elm"));
  EXPECT_EQ(playItem.playDuration.duration, Range(1, 16));
  EXPECT_EQ(playItem.switchEffect.opt, Texts("hazel"));
  EXPECT_EQ(playItem.pageTime, Range(1, 22));
  EXPECT_EQ(playItem.scrollSpeed, Range(1, 23));

  const auto& charactersEffect = playItem.charactersEffect;
  EXPECT_EQ(charactersEffect.fontSize, Range(1, 17));
  EXPECT_EQ(charactersEffect.fontColor.rgb, 18);
  EXPECT_EQ(charactersEffect.backColor.rgb, 19);
  EXPECT_EQ(charactersEffect.backTransparent, Range(1, 20));
  EXPECT_TRUE(charactersEffect.subtitlesEnabled.value);
  EXPECT_EQ(charactersEffect.scrollDirection.opt, Texts("fir"));
  EXPECT_EQ(charactersEffect.scrollSpeed, Range(1, 21));
  SurvivesDamage<PlayItemList>(kPlayItemList);
}

constexpr char kCharactersAttribute[] = R"(<CharactersAttribute>
  <fontSize min="1" max="11"/>
  <FontColor><RGB>12</RGB></FontColor>
  <BackColor><RGB>13</RGB></BackColor>
  <backTransparent min="1" max="14"/>
  <alignType opt="ash"/>
  <verticaAlignType opt="birch"/>
  <characterContent max="15"/>
  <characterStyle opt="cedar"/>
</CharactersAttribute>)";

TEST(CharactersAttribute, IsRead) {
  const CharactersAttribute cap(kCharactersAttribute);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.fontSize, Range(1, 11));
  EXPECT_EQ(cap.fontColor.rgb, 12);
  EXPECT_EQ(cap.backColor.rgb, 13);
  EXPECT_EQ(cap.backTransparent, Range(1, 14));
  EXPECT_EQ(cap.alignType.opt, Texts("ash"));
  EXPECT_EQ(cap.verticaAlignType.opt, Texts("birch"));
  EXPECT_EQ(cap.characterContent.value, 15);
  EXPECT_EQ(cap.characterStyle.opt, Texts("cedar"));
  SurvivesDamage<CharactersAttribute>(kCharactersAttribute);
}

constexpr char kQueueManage[] = R"(<Call>
  <tableRow min="1" max="11"/>
  <tableColumn min="1" max="12"/>
  <tableDirection opt="ash"/>
  <tableType opt="birch"/>
  <backPicId>13</backPicId>
  <alignType opt="cedar"/>
  <refreshDirection opt="elm"/>
  <HeadDataList size="14"><HeadData><id>15</id><data min="1" max="16"/></HeadData></HeadDataList>
  <ItemStyleList size="17">
    <ItemStyle>
      <id>18</id>
      <width min="1" max="19"/>
      <fontSize min="1" max="20"/>
      <FontColor><RGB>21</RGB></FontColor>
      <BackColor><Min>1</Min><Max>22</Max></BackColor>
    </ItemStyle>
  </ItemStyleList>
</Call>)";

TEST(QueueManage, IsRead) {
  const QueueManage cap(XmlFixture(kQueueManage).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.tableRow, Range(1, 11));
  EXPECT_EQ(cap.tableColumn, Range(1, 12));
  EXPECT_EQ(cap.tableDirection.opt, Texts("ash"));
  EXPECT_EQ(cap.tableType.opt, Texts("birch"));
  EXPECT_EQ(cap.backPicId.value, 13);
  EXPECT_EQ(cap.alignType.opt, Texts("cedar"));
  EXPECT_EQ(cap.refreshDirection.opt, Texts("elm"));
  EXPECT_EQ(cap.headDataList.size.value, 14);
  EXPECT_EQ(cap.headDataList.headData.id.value, 15);
  EXPECT_EQ(cap.headDataList.headData.data, Range(1, 16));
  EXPECT_EQ(cap.itemStyleList.size.value, 17);

  const auto& itemStyle = cap.itemStyleList.itemStyle;
  EXPECT_EQ(itemStyle.id.value, 18);
  EXPECT_EQ(itemStyle.width, Range(1, 19));
  EXPECT_EQ(itemStyle.fontSize, Range(1, 20));
  EXPECT_EQ(itemStyle.fontColor.rgb, 21);
  EXPECT_EQ(itemStyle.backColor, Range(1, 22));
  SurvivesDamage<QueueManage>(kQueueManage);
}

constexpr char kClockParam[] = R"(<ClockParam>
  <backPicId>11</backPicId>
  <ClockIcon>
    <enabled>true</enabled>
    <type opt="ash"/>
    <Position>
      <positionX min="1" max="12"/>
      <positionY min="1" max="13"/>
      <height min="1" max="14"/>
      <width min="1" max="15"/>
    </Position>
  </ClockIcon>
  <YmdParam>
    <fontSize min="1" max="16"/>
    <FontColor><RGB>17</RGB></FontColor>
    <BackColor><RGB>18</RGB></BackColor>
    <Position><positionX min="1" max="19"/></Position>
  </YmdParam>
  <HmsParam><fontSize min="1" max="20"/></HmsParam>
  <WeekParam><fontSize min="1" max="21"/></WeekParam>
</ClockParam>)";

TEST(ClockParam, IsRead) {
  const ClockParam cap(XmlFixture(kClockParam).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.backPicId.value, 11);
  EXPECT_TRUE(cap.clockIcon.enabled.value);
  EXPECT_EQ(cap.clockIcon.type.opt, Texts("ash"));
  EXPECT_EQ(cap.hmsParam.fontSize, Range(1, 20));
  EXPECT_EQ(cap.weekParam.fontSize, Range(1, 21));

  const auto& position = cap.clockIcon.position;
  EXPECT_EQ(position.positionX, Range(1, 12));
  EXPECT_EQ(position.positionY, Range(1, 13));
  EXPECT_EQ(position.height, Range(1, 14));
  EXPECT_EQ(position.width, Range(1, 15));

  const auto& ymdParam = cap.ymdParam;
  EXPECT_EQ(ymdParam.fontSize, Range(1, 16));
  EXPECT_EQ(ymdParam.fontColor.rgb, 17);
  EXPECT_EQ(ymdParam.backColor.rgb, 18);
  EXPECT_EQ(ymdParam.position.positionX, Range(1, 19));
  SurvivesDamage<ClockParam>(kClockParam);
}

constexpr char kWeatherParam[] = R"(<WeatherParam>
  <backPicId>11</backPicId>
  <WeatherIcon><enabled>true</enabled></WeatherIcon>
  <Date><fontSize min="1" max="12"/></Date>
  <Temperature><fontSize min="1" max="13"/></Temperature>
  <WeatherContent><fontSize min="1" max="14"/></WeatherContent>
  <City><fontSize min="1" max="15"/></City>
  <Humidity><fontSize min="1" max="16"/></Humidity>
  <AirQuality><fontSize min="1" max="17"/></AirQuality>
  <UpdateTime>
    <fontSize min="1" max="18"/>
    <refreshTime>ash</refreshTime>
    <updateInterval min="1" max="19"/>
  </UpdateTime>
  <Wind><fontSize min="1" max="20"/></Wind>
</WeatherParam>)";

TEST(WeatherParam, IsRead) {
  const WeatherParam cap(XmlFixture(kWeatherParam).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.backPicId.value, 11);
  EXPECT_TRUE(cap.weatherIcon.enabled.value);
  EXPECT_EQ(cap.date.fontSize, Range(1, 12));
  EXPECT_EQ(cap.temperature.fontSize, Range(1, 13));
  EXPECT_EQ(cap.weatherContent.fontSize, Range(1, 14));
  EXPECT_EQ(cap.city.fontSize, Range(1, 15));
  EXPECT_EQ(cap.humidity.fontSize, Range(1, 16));
  EXPECT_EQ(cap.airQuality.fontSize, Range(1, 17));
  EXPECT_EQ(cap.updateTime.label.fontSize, Range(1, 18));
  EXPECT_EQ(cap.updateTime.refreshTime.value, "ash");
  EXPECT_EQ(cap.updateTime.updateInterval, Range(1, 19));
  EXPECT_EQ(cap.wind.fontSize, Range(1, 20));
  SurvivesDamage<WeatherParam>(kWeatherParam);
}

constexpr char kEventParam[] = R"(<EventParam>
  <EventResourceList size="11">
    <EventResource>
      <ipVersion opt="ash"/>
      <portNo max="12"/>
      <userName min="1" max="13"/>
      <passWord min="1" max="14"/>
    </EventResource>
  </EventResourceList>
  <backPicId max="15"/>
  <Title><fontSize min="1" max="16"/></Title>
  <PeopleCounting>
    <maxPeopleNumber min="1" max="17"/>
    <supportChangeByPeople opt="birch"/>
    <Prompt><fontSize min="1" max="18"/></Prompt>
    <PeopleIcon><enabled>true</enabled></PeopleIcon>
    <InsidePeopleTitle><fontSize min="1" max="19"/></InsidePeopleTitle>
    <InsidePeopleNumber><fontSize min="1" max="20"/></InsidePeopleNumber>
    <AvailablePeopleTitle><fontSize min="1" max="21"/></AvailablePeopleTitle>
    <AvailablePeopleNumber><fontSize min="1" max="22"/></AvailablePeopleNumber>
  </PeopleCounting>
  <Mask><fontSize min="1" max="23"/></Mask>
</EventParam>)";

TEST(EventParam, IsRead) {
  const EventParam cap(XmlFixture(kEventParam).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.eventResourceList.size.value, 11);
  EXPECT_EQ(cap.backPicId.value, 15);
  EXPECT_EQ(cap.title.fontSize, Range(1, 16));
  EXPECT_EQ(cap.mask.fontSize, Range(1, 23));

  const auto& eventResource = cap.eventResourceList.eventResource;
  EXPECT_EQ(eventResource.ipVersion.opt, Texts("ash"));
  EXPECT_EQ(eventResource.portNo.value, 12);
  EXPECT_EQ(eventResource.userName, Range(1, 13));
  EXPECT_EQ(eventResource.passWord, Range(1, 14));

  const auto& peopleCounting = cap.peopleCounting;
  EXPECT_EQ(peopleCounting.maxPeopleNumber, Range(1, 17));
  EXPECT_EQ(peopleCounting.supportChangeByPeople.opt, Texts("birch"));
  EXPECT_EQ(peopleCounting.prompt.fontSize, Range(1, 18));
  EXPECT_TRUE(peopleCounting.peopleIcon.enabled.value);
  EXPECT_EQ(peopleCounting.insidePeopleTitle.fontSize, Range(1, 19));
  EXPECT_EQ(peopleCounting.insidePeopleNumber.fontSize, Range(1, 20));
  EXPECT_EQ(peopleCounting.availablePeopleTitle.fontSize, Range(1, 21));
  EXPECT_EQ(peopleCounting.availablePeopleNumber.fontSize, Range(1, 22));
  SurvivesDamage<EventParam>(kEventParam);
}

TEST(PlayItemList, HoldsItsSizeAndOnlyItsFirstItem) {
  const PlayItemList two(
      XmlFixture("<PlayItemList><PlayItem><id>1</id></PlayItem><PlayItem><id>2</id></PlayItem>"
                 "</PlayItemList>")
          .Element());
  EXPECT_TRUE(two.present);
  EXPECT_EQ(two.playItem.id.value, 1);

  EXPECT_TRUE(PlayItemList(XmlFixture(R"(<PlayItemList size="16"/>)").Element()).present);
  EXPECT_FALSE(
      PlayItemList(XmlFixture("<PlayItemList><PlayItem/></PlayItemList>").Element()).present);
}

TEST(WinMaterialInfoOpt, JoinsItsTypesAnewWithEachReading) {
  WinMaterialInfoOpt types(XmlFixture(R"(<WinMaterialInfo>
    <staticMaterialType opt="picture,video" attri="still"/>
    <dynamicType opt="web"/>
    <otherType opt="clock"/>
  </WinMaterialInfo>)")
                               .Element());
  EXPECT_EQ(types.allTypes, Texts("picture", "video", "web", "clock"));

  types.Parse(
      XmlFixture(R"(<WinMaterialInfo><dynamicType opt="rss"/></WinMaterialInfo>)").Element());
  EXPECT_EQ(types.allTypes, Texts("picture", "video", "rss", "clock"));
}

TEST(RGBValueColor, IsPresentThroughItsValueElementWhateverItHolds) {
  EXPECT_TRUE(RGBValueColor(XmlFixture("<FontColor><RGB/></FontColor>").Element()).present);
  EXPECT_FALSE(RGBValueColor(XmlFixture("<FontColor><rgb>3</rgb></FontColor>").Element()).present);
}

TEST(Position, IsNotPresentThroughEmptyRanges) {
  EXPECT_FALSE(Position(XmlFixture(R"(<Position><positionX min="0" max="0"/>
    <width min="0" max="0"/></Position>)")
                            .Element())
                   .present);
  EXPECT_TRUE(
      Position(XmlFixture(R"(<Position><width min="0" max="9"/></Position>)").Element()).present);
}

TEST(ItemStyleList, TakesTheSizeOnlyFromAnElementOfItsOwnName) {
  const ItemStyleList other(
      XmlFixture(R"(<Other size="3"><ItemStyle><id>7</id></ItemStyle></Other>)").Element());
  EXPECT_FALSE(other.size.has);
  EXPECT_EQ(other.itemStyle.id.value, 7);

  const ItemStyleList sibling(
      XmlFixture(R"(<Call><Other/><ItemStyleList size="4"/></Call>)").First());
  EXPECT_TRUE(sibling.present);
  EXPECT_EQ(sibling.size.value, 4);
}

TEST(UpdateTime, IsPresentThroughItsLabelAlone) {
  const UpdateTime time(
      XmlFixture(R"(<UpdateTime><fontSize min="8" max="72"/></UpdateTime>)").Element());

  EXPECT_TRUE(time.present);
  EXPECT_FALSE(time.fontSize.present);

  // An element without children reads nothing, not even the label held before.
  UpdateTime held;
  held.label.present = true;
  held.Parse(XmlFixture("<UpdateTime/>").Element());
  EXPECT_FALSE(held.present);
}

}  // namespace
}  // namespace Orvane
