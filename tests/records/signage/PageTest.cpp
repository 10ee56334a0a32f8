#include "Orvane/records/signage/InsertCharacterCfgAbility.h"
#include "Orvane/records/signage/Page.h"
#include "Orvane/records/signage/WinDynamicCap.h"
#include "Orvane/records/signage/WindowMaterials.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kWindows[] = R"(<Windows>
  <id>11</id>
  <Position><positionX min="1" max="12"/></Position>
  <layerNo min="1" max="13"/>
  <WinMaterialInfo>
    <staticMaterialType opt="ash"/>
    <dynamicType opt="birch"/>
    <otherType opt="cedar"/>
  </WinMaterialInfo>
  <TouchProperty>
    <windType opt="elm"/>
    <hyperlinkType opt="fir"/>
    <windowId>14</windowId>
    <pageId>15</pageId>
  </TouchProperty>
  <PlayItemList><PlayItem><id>16</id></PlayItem></PlayItemList>
  <enabledAudio opt="hazel"/>
  <Call><tableRow min="1" max="17"/></Call>
  <DynamicPic><backPicId>18</backPicId></DynamicPic>
  <CapturePic>
    <backPicId>19</backPicId>
    <ipcMaterialNo>20</ipcMaterialNo>
    <cancelType opt="larch"/>
    <duration min="1" max="21"/>
  </CapturePic>
  <ClockParam><backPicId>22</backPicId></ClockParam>
  <WeatherParam><backPicId>23</backPicId></WeatherParam>
  <Countdown>
    <endTime>maple</endTime>
    <template opt="oak"/>
    <timeUnit opt="pine"/>
    <backPicId>24</backPicId>
    <TimeFontCfg><fontSize min="1" max="25"/></TimeFontCfg>
  </Countdown>
  <localInputNo opt="rowan"/>
  <HyperlinkBtn>
    <backPicId>26</backPicId>
    <hyperlinkType opt="spruce"/>
    <pageId>27</pageId>
    <windowId>28</windowId>
  </HyperlinkBtn>
  <EventParam>
    <EventResourceList><EventResource><ipVersion opt="teak"/></EventResource></EventResourceList>
  </EventParam>
  <CharactersAttribute><fontSize min="1" max="29"/></CharactersAttribute>
</Windows>)";

TEST(Windows, IsRead) {
  const Windows cap(XmlFixture(kWindows).Element());

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.id.value, 11);
  EXPECT_EQ(cap.position.positionX, Range(1, 12));
  EXPECT_EQ(cap.layerNo, Range(1, 13));
  EXPECT_EQ(cap.winMaterialInfo.staticMaterialType.opt, Texts("ash"));
  EXPECT_EQ(cap.winMaterialInfo.dynamicType.opt, Texts("birch"));
  EXPECT_EQ(cap.winMaterialInfo.otherType.opt, Texts("cedar"));
  EXPECT_EQ(cap.playItemList.playItem.id.value, 16);
  EXPECT_EQ(cap.enabledAudio.opt, Texts("hazel"));
  EXPECT_EQ(cap.call.tableRow, Range(1, 17));
  EXPECT_EQ(cap.dynamicPic.backPicId.value, 18);
  EXPECT_EQ(cap.clockParam.backPicId.value, 22);
  EXPECT_EQ(cap.weatherParam.backPicId.value, 23);
  EXPECT_EQ(cap.localInputNo.localInputNo.opt, Texts("rowan"));
  EXPECT_EQ(cap.eventParam.eventResourceList.eventResource.ipVersion.opt, Texts("teak"));
  EXPECT_EQ(cap.charactersAttribute.fontSize, Range(1, 29));

  const auto& touchProperty = cap.touchProperty;
  EXPECT_EQ(touchProperty.windType.opt, Texts("elm"));
  EXPECT_EQ(touchProperty.hyperlinkType.opt, Texts("fir"));
  EXPECT_EQ(touchProperty.windowId.value, 14);
  EXPECT_EQ(touchProperty.pageId.value, 15);

  const auto& capturePic = cap.capturePic;
  EXPECT_EQ(capturePic.backPicId.value, 19);
  EXPECT_EQ(capturePic.ipcMaterialNo.value, 20);
  EXPECT_EQ(capturePic.cancelType.opt, Texts("larch"));
  EXPECT_EQ(capturePic.duration, Range(1, 21));

  const auto& countdown = cap.countdown;
  EXPECT_EQ(countdown.endTime.value, "maple");
  EXPECT_EQ(countdown.templateValues.opt, Texts("oak"));
  EXPECT_EQ(countdown.timeUnit.opt, Texts("pine"));
  EXPECT_EQ(countdown.backPicId.value, 24);
  EXPECT_EQ(countdown.timeFontCfg.fontSize, Range(1, 25));

  const auto& hyperlinkBtn = cap.hyperlinkBtn;
  EXPECT_EQ(hyperlinkBtn.backPicId.value, 26);
  EXPECT_EQ(hyperlinkBtn.hyperlinkType.opt, Texts("spruce"));
  EXPECT_EQ(hyperlinkBtn.pageId.value, 27);
  EXPECT_EQ(hyperlinkBtn.windowId.value, 28);
  SurvivesDamage<Windows>(kWindows);
}

constexpr char kPage[] = R"(<Page>
  <id>11</id>
  <PageBasicInfo>
    <pageName max="12"/>
    <BackgroundColor><RGB>13</RGB></BackgroundColor>
    <playDurationMode opt="ash"/>
    <playDuration min="1" max="14"/>
    <playCount min="1" max="15"/>
    <switchDuration min="1" max="16"/>
    <switchEffect opt="birch"/>
    <backgroundPic>17</backgroundPic>
  </PageBasicInfo>
  <WindowsList size="18"><Windows><id>19</id></Windows></WindowsList>
</Page>)";

TEST(Page, IsRead) {
  const Page cap(kPage);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.id.value, 11);
  EXPECT_EQ(cap.windowsList.size.value, 18);
  EXPECT_EQ(cap.windowsList.windows.id.value, 19);

  const auto& pageBasicInfo = cap.pageBasicInfo;
  EXPECT_EQ(pageBasicInfo.pageName.value, 12);
  EXPECT_EQ(pageBasicInfo.backgroundColor.rgb, 13);
  EXPECT_EQ(pageBasicInfo.playDurationMode.opt, Texts("ash"));
  EXPECT_EQ(pageBasicInfo.playDuration, Range(1, 14));
  EXPECT_EQ(pageBasicInfo.playCount, Range(1, 15));
  EXPECT_EQ(pageBasicInfo.switchDuration, Range(1, 16));
  EXPECT_EQ(pageBasicInfo.switchEffect.opt, Texts("birch"));
  EXPECT_EQ(pageBasicInfo.backgroundPic.value, 17);
  SurvivesDamage<Page>(kPage);
}

TEST(Windows, TakesTheFontSizesOfItsFirstPresentWidget) {
  Windows window;
  window.clockParam.hmsParam.fontSize = Range(1, 2);
  window.countdown.timeFontCfg.fontSize = Range(3, 4);
  window.weatherParam.airQuality.fontSize = Range(5, 6);
  const auto bounds = [&] {
    const MinMaxElement range = window.GetSubWindowFontSizeRange();
    EXPECT_FALSE(range.present);
    return List(range.min, range.max);
  };

  EXPECT_EQ(bounds(), List(0, 0));
  window.weatherParam.present = true;
  EXPECT_EQ(bounds(), List(5, 6));
  window.countdown.present = true;
  EXPECT_EQ(bounds(), List(3, 4));
  window.clockParam.present = true;
  EXPECT_EQ(bounds(), List(1, 2));
}

TEST(Page, LogsAnotherRootAndReadsNothing) {
  const LogCapture log;

  EXPECT_FALSE(Page("<Program><id>1</id></Program>").present);
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
}

constexpr char kInsertCharacterCfgAbility[] = R"(<InsertCharacterCfg>
  <InsertCharacter>
    <InsertMessageList size="11">
      <InsertMessage><msgName min="1" max="12"/><content min="1" max="13"/></InsertMessage>
    </InsertMessageList>
    <msgPos opt="ash"/>
    <Position><positionX min="1" max="14"/></Position>
    <CharactersEffect><fontSize min="1" max="15"/></CharactersEffect>
  </InsertCharacter>
</InsertCharacterCfg>)";

TEST(InsertCharacterCfgAbility, IsRead) {
  const InsertCharacterCfgAbility cap(kInsertCharacterCfgAbility);

  EXPECT_TRUE(cap.present);

  const auto& insertCharacter = cap.insertCharacter;
  EXPECT_EQ(insertCharacter.insertMessageListSize.value, 11);
  EXPECT_EQ(insertCharacter.insertMessageList.insertMessages.at(0).msgName, Range(1, 12));
  EXPECT_EQ(insertCharacter.insertMessageList.insertMessages.at(0).content, Range(1, 13));
  EXPECT_EQ(insertCharacter.msgPos.opt, Texts("ash"));
  EXPECT_EQ(insertCharacter.position.positionX, Range(1, 14));
  EXPECT_EQ(insertCharacter.charactersEffect.fontSize, Range(1, 15));
  SurvivesDamage<InsertCharacterCfgAbility>(kInsertCharacterCfgAbility);
}

TEST(InsertCharacter, ListsEveryMessageAndIsPresentThroughTheListSize) {
  const InsertCharacter listed(XmlFixture(R"(<InsertCharacter><InsertMessageList>
    <InsertMessage><msgName min="1" max="8"/></InsertMessage>
    <InsertMessage/>
    <InsertMessage><content min="1" max="9"/></InsertMessage>
  </InsertMessageList></InsertCharacter>)")
                                   .Element());
  const auto& messages = listed.insertMessageList.insertMessages;
  ASSERT_EQ(messages.size(), 3U);
  EXPECT_EQ(messages[0].msgName, Range(1, 8));
  EXPECT_FALSE(messages[1].present);
  EXPECT_EQ(messages[2].content, Range(1, 9));
  EXPECT_TRUE(listed.insertMessageList.present);
  EXPECT_TRUE(listed.present);

  const InsertCharacter sized(
      XmlFixture(R"(<InsertCharacter><InsertMessageList size="4"/></InsertCharacter>)").Element());
  EXPECT_EQ(sized.insertMessageListSize.value, 4);
  EXPECT_FALSE(sized.insertMessageList.present);
  EXPECT_TRUE(sized.present);

  EXPECT_FALSE(InsertCharacter(
                   XmlFixture("<InsertCharacter><InsertMessageList/></InsertCharacter>").Element())
                   .present);
}

TEST(InsertMessageList, IsPresentByWhatItHoldsAfterAnyReading) {
  InsertMessageList held;
  held.insertMessages.emplace_back();
  held.Parse(XmlFixture("<InsertMessageList/>").Element());
  EXPECT_TRUE(held.present);
  EXPECT_EQ(held.insertMessages.size(), 1U);
}

constexpr char kWinDynamicCap[] = R"(<WinDynamicCap>
  <WinCapList>
    <WinCap>
      <id>11</id>
      <BaseRes><resWidth>12</resWidth><resHeight>13</resHeight></BaseRes>
      <WinSizeList>
        <WinSize>
          <id>14</id>
          <WinMaterialInfo>
            <materialType>ash</materialType>
            <staticMaterialType>birch</staticMaterialType>
            <dynamicType>cedar</dynamicType>
            <otherType>elm</otherType>
          </WinMaterialInfo>
          <maxWinNum>15</maxWinNum>
          <width min="1" max="16"/>
          <height min="1" max="17"/>
          <DefaultSize>
            <defaultWidth>18</defaultWidth>
            <defaultHeight>19</defaultHeight>
          </DefaultSize>
        </WinSize>
      </WinSizeList>
    </WinCap>
  </WinCapList>
  <MuteWinList>
    <WinList size="20"><WinMaterialInfo><materialType>fir</materialType></WinMaterialInfo></WinList>
  </MuteWinList>
</WinDynamicCap>)";

TEST(WinDynamicCap, IsRead) {
  const WinDynamicCap cap(kWinDynamicCap);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.muteWinList.winList.at(0).size.value, 20);
  EXPECT_EQ(cap.muteWinList.winList.at(0).winMaterialInfo.at(0).materialType, "fir");

  const auto& winCap = cap.winCapList.winCap.at(0);
  EXPECT_EQ(winCap.id, 11);
  EXPECT_EQ(winCap.baseRes.resWidth, 12);
  EXPECT_EQ(winCap.baseRes.resHeight, 13);

  const auto& winSize = winCap.winSizeList.winSize.at(0);
  EXPECT_EQ(winSize.id, 14);
  EXPECT_EQ(winSize.maxWinNum, 15);
  EXPECT_EQ(winSize.width, Range(1, 16));
  EXPECT_EQ(winSize.height, Range(1, 17));
  EXPECT_EQ(winSize.defaultSize.defaultWidth, 18);
  EXPECT_EQ(winSize.defaultSize.defaultHeight, 19);

  const auto& material = winSize.winMaterialInfo;
  EXPECT_EQ(material.materialType, "ash");
  EXPECT_EQ(material.staticMaterialType, "birch");
  EXPECT_EQ(material.dynamicType, "cedar");
  EXPECT_EQ(material.otherType, "elm");
  SurvivesDamage<WinDynamicCap>(kWinDynamicCap);
}

TEST(WinList, IsNotPresentThroughItsSize) {
  WinList list(XmlFixture(R"(<WinList size="2"/>)").Element());
  EXPECT_FALSE(list.present);
  EXPECT_EQ(list.size.value, 2);

  list.Parse(XmlFixture("<WinList><WinMaterialInfo/><WinMaterialInfo/></WinList>").Element());
  EXPECT_TRUE(list.present);
  EXPECT_EQ(list.size.value, 0);
  EXPECT_EQ(list.winMaterialInfo.size(), 2U);
}

TEST(WinMaterialInfo, CopiesItsFlagButComparesOnlyItsTexts) {
  const WinMaterialInfo blank(
      XmlFixture("<WinMaterialInfo><otherType/></WinMaterialInfo>").Element());
  EXPECT_TRUE(WinMaterialInfo(blank).present);
  EXPECT_TRUE(blank == WinMaterialInfo());

  for (const auto text : {&WinMaterialInfo::materialType, &WinMaterialInfo::staticMaterialType,
                          &WinMaterialInfo::dynamicType, &WinMaterialInfo::otherType}) {
    WinMaterialInfo changed = blank;
    changed.*text = "web";
    EXPECT_TRUE(changed != blank);
  }
}

constexpr char kProgramDynamicCap[] = R"(<ProgramDynamicCap>
  <ProgramCapList>
    <ProgramCap>
      <id>11</id>
      <programType>ash</programType>
      <maxPageNum>12</maxPageNum>
      <maxWinNum>13</maxWinNum>
      <maxMaterialNum>14</maxMaterialNum>
      <isSupportTouch>true</isSupportTouch>
      <WinCapList><WinCap><id>15</id></WinCap></WinCapList>
    </ProgramCap>
  </ProgramCapList>
</ProgramDynamicCap>)";

TEST(ProgramDynamicCap, IsRead) {
  const ProgramDynamicCap cap(kProgramDynamicCap);

  EXPECT_TRUE(cap.present);

  const auto& programCap = cap.programCapList.programCap.at(0);
  EXPECT_EQ(programCap.id, 11);
  EXPECT_EQ(programCap.programType, "ash");
  EXPECT_EQ(programCap.maxPageNum, 12);
  EXPECT_EQ(programCap.maxWinNum, 13);
  EXPECT_EQ(programCap.maxMaterialNum, 14);
  EXPECT_TRUE(programCap.isSupportTouch);
  EXPECT_EQ(programCap.winCapList.winCap.at(0).id, 15);
  SurvivesDamage<ProgramDynamicCap>(kProgramDynamicCap);
}

constexpr char kAudioWidMatarialAbility[] = R"(<AudioWidMatarial>
  <materialType opt="ash"/>
  <staticMaterialType opt="birch"/>
  <dynamicType opt="cedar"/>
  <otherType opt="elm"/>
</AudioWidMatarial>)";

TEST(AudioWidMatarialAbility, IsRead) {
  const AudioWidMatarialAbility cap(kAudioWidMatarialAbility);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.materialType.opt, Texts("ash"));
  EXPECT_EQ(cap.staticMaterialType.opt, Texts("birch"));
  EXPECT_EQ(cap.dynamicType.opt, Texts("cedar"));
  EXPECT_EQ(cap.otherType.opt, Texts("elm"));
  SurvivesDamage<AudioWidMatarialAbility>(kAudioWidMatarialAbility);
}

constexpr char kTouchWndMaterial[] = R"(<TouchWidMatarial>
  <materialType opt="ash"/>
  <staticMaterialType opt="birch"/>
  <otherType opt="cedar"/>
  <dynamicMaterialType opt="elm"/>
</TouchWidMatarial>)";

TEST(TouchWndMaterial, IsRead) {
  const TouchWndMaterial cap(kTouchWndMaterial);

  EXPECT_TRUE(cap.present);
  EXPECT_EQ(cap.materialType.opt, Texts("ash"));
  EXPECT_EQ(cap.staticMaterialType.opt, Texts("birch"));
  EXPECT_EQ(cap.otherType.opt, Texts("cedar"));
  EXPECT_EQ(cap.dynamicMaterialType.opt, Texts("elm"));
  SurvivesDamage<TouchWndMaterial>(kTouchWndMaterial);
}

TEST(WinDynamicCap, AListCountsTheItemsThatItHeldAfterAnyWalk) {
  const XmlFixture held("<WinSizeList><note/></WinSizeList>");
  WinSizeList sizes;
  sizes.winSize.emplace_back();
  sizes.Parse(held.Element());
  EXPECT_TRUE(sizes.present);

  const XmlFixture empty("<WinSizeList/>");
  WinSizeList untouched;
  untouched.winSize.emplace_back();
  untouched.Parse(empty.Element());
  EXPECT_FALSE(untouched.present) << "without children nothing changes";
}

}  // namespace
}  // namespace Orvane
