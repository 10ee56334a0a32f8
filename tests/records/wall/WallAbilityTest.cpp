/*
 * Covers the two largest wall records, the platform's subsystem counts and the wall's own limits,
 * features, lists and logos. Fixtures are read either directly or as the answer to a fetch, and
 * the request text is compared literally. Several tests concern rules that plain field checks
 * would miss: which list entries are kept, what an absent index becomes, and what a second reading
 * does to a record that already holds values. The last test looks at the resolution list alone,
 * where entries held from before influence present.
 */
#include "Orvane/records/wall/VideoPlatformAbility.h"
#include "Orvane/records/wall/WallAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// Counts and maxima climb from 1 to 16 in document order, so each number belongs to one element
// and a mix-up is visible in the comparison.
constexpr char kPlatform[] = R"(<VideoPlatformAbility>
  <codeSubSystemNum>1</codeSubSystemNum><decodeSubSystemNum>2</decodeSubSystemNum>
  <inputSubSystemNum>3</inputSubSystemNum><outputSubSystemNum>4</outputSubSystemNum>
  <codeSpitterSubSystemNum>5</codeSpitterSubSystemNum>
  <alarmHostSubSystemNum>6</alarmHostSubSystemNum><vcaSubSystemNum>7</vcaSubSystemNum>
  <cascadeSubSystemNum>8</cascadeSubSystemNum>
  <cascadeDecoderSubSystemNum>9</cascadeDecoderSubSystemNum>
  <BigScreenAccess>
    <bigScreenNo min="1" max="10"/><bigScreenScreenNum>11</bigScreenScreenNum>
    <bigScreenLayerNum>12</bigScreenLayerNum><bigScreenMode opt="device,client"/>
  </BigScreenAccess>
  <sceneNo min="1" max="13"/><RS232PortNo min="1" max="14"/><RS485PortNo min="1" max="15"/>
  <NAT><enabled>true</enabled></NAT><Preview><enabled>true</enabled></Preview>
  <NetStorage><enabled>1</enabled></NetStorage>
  <vcaChanMode opt="useDisplayChan,,other,useDecodeChan,useDisplayChan"/>
  <BaseMap><baseMapNo min="1" max="16"/></BaseMap>
</VideoPlatformAbility>)";

TEST(VideoPlatformAbility, IsFetchedAndRead) {
  VideoPlatformAbility platform;
  // Only NAT is asked for, but the canned answer is the complete document, so this one fetch also
  // feeds all the field checks below.
  const Observed seen =
      Answered(Into(platform, VideoPlatformAbility::GetVideoPlatformAbility, "NAT"), kPlatform);

  EXPECT_TRUE(seen.result && platform.present);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body,
            R"(<VideoPlatformAbility version="2.0"><NAT/></VideoPlatformAbility>)");
  // The nine subsystem counts are listed in fixture order; their names are close enough that an
  // exchange, such as cascade for cascadeDecoder, would otherwise go unseen.
  EXPECT_EQ(List(platform.codeSubSystemNum, platform.decodeSubSystemNum, platform.inputSubSystemNum,
                 platform.outputSubSystemNum, platform.codeSpitterSubSystemNum,
                 platform.alarmHostSubSystemNum, platform.vcaSubSystemNum,
                 platform.cascadeSubSystemNum, platform.cascadeDecoderSubSystemNum),
            List(1, 2, 3, 4, 5, 6, 7, 8, 9));
  const BigScreenAccess& screens = platform.bigScreenAccess;
  EXPECT_EQ(List(screens.bigScreenNo.max, screens.bigScreenScreenNum, screens.bigScreenLayerNum,
                 platform.sceneNo.max, platform.rs232PortNo.max, platform.rs485PortNo.max,
                 platform.baseMap.baseMapNo.max),
            List(10, 11, 12, 13, 14, 15, 16));
  // The words are turned into numbers with their order kept: device becomes 1 and client becomes
  // 0.
  EXPECT_EQ(screens.bigScreenMode, List(1, 0));
  // For NetStorage only present is required at this point, because its text is 1 and the next
  // check expects that to read as false.
  EXPECT_TRUE(platform.nat.enabled && platform.preview.enabled && platform.netStorage.present);
  EXPECT_FALSE(platform.netStorage.enabled) << "only the word true counts";
  // Five items shrink to three. The empty one and the unknown word other are dropped,
  // useDisplayChan gives 1 and useDecodeChan gives 0, and the repeated useDisplayChan is kept, so
  // the result is no set of unique modes.
  EXPECT_EQ(platform.vcaChanMode, List(1, 0, 1));
  SurvivesDamage<VideoPlatformAbility>(kPlatform);
}

TEST(VideoPlatformAbility, RefusesMarkupAndReportsAReplyPastTheLimit) {
  VideoPlatformAbility platform;
  // Used unchanged, this name would close its own element and start a second one, so the request
  // must never leave.
  const Observed injected =
      Answered(Into(platform, VideoPlatformAbility::GetVideoPlatformAbility, "a/><b"), kPlatform);
  EXPECT_FALSE(injected.result);
  EXPECT_TRUE(injected.requests.empty());

  // An empty name is valid and yields a root element without children. The step is 8192 and the
  // limit ten times that.
  const Observed seen =
      ExpectGrowth(Into(platform, VideoPlatformAbility::GetVideoPlatformAbility, ""),
                   {.step = 8192, .limit = 81920, .extendedErrors = true});
  EXPECT_EQ(seen.Sent().body, R"(<VideoPlatformAbility version="2.0"></VideoPlatformAbility>)");
  EXPECT_EQ(seen.errors, Texts("[KVD]failure to CCapabilityApp::GetVideoPlatformAbility, userID = "
                               "[user], error code = [43]"));
  EXPECT_EQ(seen.debugs, seen.errors);
}

// Three lists contain entries without content next to filled ones, and the output resolutions have
// one between two filled entries. Other values are numbered so that each section has its own
// range, for instance 31 to 35 for the video effect and 51 to 57 for the logo.
constexpr char kWall[] = R"(<WallAbility>
  <winNum min="1" max="2"/><senceNum min="1" max="3"/><maxScreenNum>4</maxScreenNum>
  <platformNum min="1" max="5"/><basePicNum min="1" max="6"/><windowMode opt="1,4"/>
  <WindowBase><windowBaseX>1920</windowBaseX><windowBaseY>1080</windowBaseY></WindowBase>
  <Transparency><layerNum>2</layerNum><range min="0" max="100"/></Transparency>
  <VoutResource>
    <videoOutNum>8</videoOutNum><audioOutNum>3</audioOutNum>
    <VoutResourceEntry/>
    <VoutResourceEntry>
      <id>5</id><voutType>HDMI</voutType><voutNo min="1" max="6"/>
      <videoFormat opt="PAL,NULL,NTSC"/><outputWindowMode opt="9"/>
      <VideoEffect>
        <brightness min="0" max="31"/><contrast min="0" max="32"/><sharkness min="0" max="33"/>
        <saturation min="0" max="34"/><hue min="0" max="35"/>
      </VideoEffect>
      <Audio><enabled>true</enabled></Audio>
      <VoutResolutionEntry><resolutionName>720P</resolutionName></VoutResolutionEntry>
      <VoutResolutionEntry/>
      <VoutResolutionEntry><index>7</index></VoutResolutionEntry>
    </VoutResourceEntry>
  </VoutResource>
  <layOutNo min="1" max="7"/><baseMapSpan>8</baseMapSpan><overlayStringNum>9</overlayStringNum>
  <inputStreamNo min="1" max="10"/><maxOutputChanNo min="1" max="11"/><planNo min="1" max="12"/>
  <maxPictureViewNum>13</maxPictureViewNum><maxCamGroupNum>14</maxCamGroupNum>
  <maxNetSignalNum>15</maxNetSignalNum>
  <ScreenLinkConfig><enabled>true</enabled></ScreenLinkConfig>
  <StreamMedia><enabled>true</enabled></StreamMedia>
  <ScreenControl><enabled>true</enabled></ScreenControl>
  <maxLocalInputDeviceNum>16</maxLocalInputDeviceNum>
  <maxLocalOutputDeviceNum>17</maxLocalOutputDeviceNum>
  <wallNo min="1" max="99"/>
  <VirtualScreen><Resolution>
    <ResolutionEntry/><ResolutionEntry><resolutionName>4K</resolutionName></ResolutionEntry>
  </Resolution></VirtualScreen>
  <baseMapWinNo min="1" max="18"/>
  <BaseMapPicSize>
    <width min="1" max="41"/><height min="1" max="42"/><maxPicFileSize>43</maxPicFileSize>
  </BaseMapPicSize>
  <BaseMapWinMove><enabled>true</enabled></BaseMapWinMove>
  <PlatformPassiveDecode><enabled>true</enabled></PlatformPassiveDecode>
  <WallLogo>
    <logoNo min="1" max="51"/><logoSize min="1" max="52"/><logoWidth min="1" max="53"/>
    <logoHeight min="1" max="54"/><logoNameLen min="1" max="55"/><logoStatus opt="hide,show"/>
    <logoCorordinateX min="0" max="56"/><logoCorordinateY min="0" max="57"/>
    <LogoFlash><enabled>true</enabled></LogoFlash>
    <LogoTranslucent><enabled>true</enabled></LogoTranslucent>
    <LogoDelete><enabled>true</enabled></LogoDelete>
  </WallLogo>
  <WindowLoop><maxLoopNum>44</maxLoopNum><maxMonitorNum>45</maxMonitorNum></WindowLoop>
  <WindowDecResourceAlloc>
    <WindowDecResourceAllocEntry/>
    <WindowDecResourceAllocEntry><name>D1</name><index>46</index></WindowDecResourceAllocEntry>
  </WindowDecResourceAlloc>
  <MotionFluency><enabled>true</enabled></MotionFluency>
  <WinZoomStatus><enabled>true</enabled></WinZoomStatus>
  <WinTopAndBottom><enabled>true</enabled></WinTopAndBottom>
  <CloseAllWin><enabled>true</enabled></CloseAllWin>
  <VirtualLed>
    <virtualLedNo min="1" max="61"/><dispMode opt="cover"/>
    <FontColor><colorR min="0" max="62"/><colorG min="0" max="63"/></FontColor>
    <BackgroundColor><colorB min="0" max="64"/></BackgroundColor>
    <characterNum min="1" max="65"/><moveMode opt="smooth"/><moveSpeed opt="slow"/>
    <fontSize opt="large"/><moveDirection opt="left"/>
  </VirtualLed>
</WallAbility>)";

TEST(WallAbility, ReadsLimitsAndFeatures) {
  const WallAbility wall(kWall);

  EXPECT_TRUE(wall.present);
  // The expected values 2 to 18 follow the order of the elements in the fixture. Plain numbers and
  // range maxima are mixed on purpose of that order, so insert a new field at its place in the
  // document and not at the end.
  EXPECT_EQ(List(wall.winNum.max, wall.senceNum.max, wall.maxScreenNum, wall.platformNum.max,
                 wall.basePicNum.max, wall.layOutNo.max, wall.baseMapSpan, wall.overlayStringNum,
                 wall.inputStreamNo.max, wall.maxOutputChanNo.max, wall.planNo.max,
                 wall.maxPictureViewNum, wall.maxCamGroupNum, wall.maxNetSignalNum,
                 wall.maxLocalInputDeviceNum, wall.maxLocalOutputDeviceNum, wall.baseMapWinNo.max),
            List(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18));
  EXPECT_EQ(wall.windowMode.opt, List(1, 4));
  EXPECT_EQ(List(wall.windowBase.windowBaseX, wall.windowBase.windowBaseY,
                 wall.transparency.layerNum, wall.transparency.range.max),
            List(1920, 1080, 2, 100));
  EXPECT_EQ(List(wall.baseMapPicSize.width.max, wall.baseMapPicSize.height.max,
                 wall.baseMapPicSize.maxPicFileSize, wall.windowLoop.maxLoopNum,
                 wall.windowLoop.maxMonitorNum),
            List(41, 42, 43, 44, 45));
  // The flags are joined into one condition, so a failure does not tell which of them was false.
  EXPECT_TRUE(wall.screenLinkConfig.enabled && wall.streamMedia.enabled &&
              wall.screenControl.enabled && wall.baseMapWinMove.enabled &&
              wall.platformPassiveDecode.enabled && wall.motionFluency.enabled &&
              wall.winZoomStatus.enabled && wall.winTopAndBottom.enabled &&
              wall.closeAllWin.enabled);
  SurvivesDamage<WallAbility>(kWall);
}

TEST(WallAbility, ReadsListsWithoutTheirEmptyEntries) {
  const WallAbility wall(kWall);

  // The first VoutResourceEntry is empty and is skipped, leaving one; the size has to be certain
  // before the entry is referenced.
  ASSERT_EQ(wall.voutResource.entries.size(), 1U);
  const VoutResourceEntryOfWA& output = wall.voutResource.entries[0];
  EXPECT_EQ(List(wall.voutResource.videoOutNum, wall.voutResource.audioOutNum, output.id,
                 output.voutNo.max),
            List(8, 3, 5, 6));
  EXPECT_EQ(output.voutType, "HDMI");
  // Three words give two numbers: NULL adds no entry, while PAL and NTSC come out as 2 and 1.
  EXPECT_EQ(output.videoFormat, List(2, 1));
  EXPECT_EQ(output.outputWindowMode.opt, List(9));
  const VideoEffect& effect = output.videoEffect;
  EXPECT_EQ(List(effect.brightness.max, effect.contrast.max, effect.sharkness.max,
                 effect.saturation.max, effect.hue.max),
            List(31, 32, 33, 34, 35));
  EXPECT_TRUE(output.audio.enabled);
  // Of three resolution entries the middle one is empty and skipped, so the one with index 7 moves
  // up to the second place.
  ASSERT_EQ(output.resolutions.size(), 2U);
  EXPECT_EQ(output.resolutions[0].resolutionName, "720P");
  // The first entry has a name but no index, and for outputs an absent index reads as -1.
  EXPECT_EQ(List(output.resolutions[0].index, output.resolutions[1].index), List(-1, 7));

  EXPECT_EQ(wall.virtualScreen.resolution.entries.at(0).resolutionName, "4K");
  // The virtual screen differs from the outputs: its entry also lacks an index, yet the value is 0
  // and not -1. Code that treats both lists alike would break one of these checks.
  EXPECT_EQ(wall.virtualScreen.resolution.entries.at(0).index, 0);
  EXPECT_EQ(wall.windowDecResourceAlloc.entries.at(0).name, "D1");
  // The empty allocation entry in front is skipped as well, so the named one is found at position
  // 0.
  EXPECT_EQ(wall.windowDecResourceAlloc.entries.at(0).index, 46);
}

TEST(WallAbility, KeepsEntriesThatReadNothingButNotThoseBeforeTheOutputsAudio) {
  // The entry has a child that no field is read from. It is kept all the same, because skipping
  // depends on the entry having no children, not on whether anything useful was found in it.
  const Resolution resolution(
      XmlFixture("<r><ResolutionEntry><other/></ResolutionEntry></r>").First());
  ASSERT_EQ(resolution.entries.size(), 1U) << "an entry with children counts, whatever they are";
  // Being in the list and being present are separate matters: the entry is counted, but reports
  // false and keeps the index 0.
  EXPECT_FALSE(resolution.entries[0].present);
  EXPECT_EQ(resolution.entries[0].index, 0);

  // Resolutions stand on both sides of Audio here. Once Audio has been found, the search for
  // entries continues from there, so index 1 is lost and only index 2 remains.
  const VoutResourceEntryOfWA withAudio(XmlFixture(R"(<v>
    <VoutResolutionEntry><index>1</index></VoutResolutionEntry>
    <Audio><enabled>true</enabled></Audio>
    <VoutResolutionEntry><index>2</index></VoutResolutionEntry></v>)")
                                            .First());
  ASSERT_EQ(withAudio.resolutions.size(), 1U);
  EXPECT_EQ(withAudio.resolutions[0].index, 2);

  // Without an Audio element nothing moves the starting point, so both resolutions are kept. The
  // foreign element between them is passed over and does not end the list.
  const VoutResourceEntryOfWA alone(XmlFixture(R"(<v>
    <VoutResolutionEntry><index>1</index></VoutResolutionEntry><other/>
    <VoutResolutionEntry><resolutionName>1080P</resolutionName></VoutResolutionEntry></v>)")
                                        .First());
  EXPECT_TRUE(alone.present);
  ASSERT_EQ(alone.resolutions.size(), 2U);
  // The second entry holds only a name, so its index falls back to -1 as in the main fixture.
  EXPECT_EQ(List(alone.resolutions[0].index, alone.resolutions[1].index), List(1, -1));
}

TEST(WallAbility, ReadsLogosAndRunningTexts) {
  const WallAbility wall(kWall);

  // The logo is copied because it is parsed a second time below, which the constant wall would not
  // allow.
  WallLogo logo = wall.wallLogo;
  EXPECT_EQ(List(logo.logoNo.max, logo.logoSize.max, logo.logoWidth.max, logo.logoHeight.max,
                 logo.logoNameLen.max, logo.logoCorordinateX.max, logo.logoCorordinateY.max),
            List(51, 52, 53, 54, 55, 56, 57));
  EXPECT_TRUE(logo.logoFlash.enabled && logo.logoTranslucent.enabled && logo.logoDelete.enabled);
  logo.Parse(XmlFixture("<l><logoStatus opt='show'/></l>").First());
  // The first reading turned "hide,show" into 2 and 1, and the second adds another 1 for show. A
  // caller who reuses a logo must therefore clear logoStatus first if the old states are not
  // wanted.
  EXPECT_EQ(logo.logoStatus, List(2, 1, 1)) << "a second reading appends";
  // The status element carries no opt attribute, yet finding the element is enough to make the
  // logo present.
  EXPECT_TRUE(WallLogo(XmlFixture("<l><logoStatus attri='x'/></l>").First()).present);

  const VirtualLed& led = wall.virtualLed;
  // The two colours use different components of the fixture, red and green for the font and blue
  // for the background, so each maximum can come from one place only.
  EXPECT_EQ(List(led.virtualLedNo.max, led.fontColor.colorR.max, led.fontColor.colorG.max,
                 led.backgroundColor.colorB.max, led.characterNum.max),
            List(61, 62, 63, 64, 65));
  // Taking the items with at(0) makes an empty option list throw instead of being read out of
  // bounds.
  EXPECT_EQ(Texts(led.dispMode.opt.at(0), led.moveMode.opt.at(0), led.moveSpeed.opt.at(0),
                  led.fontSize.opt.at(0), led.moveDirection.opt.at(0)),
            Texts("cover", "smooth", "slow", "large", "left"));
}

TEST(WallAbility, AsksAboutOneOutputOrNone) {
  WallAbility wall;
  // The arguments are the channel and then the output. An output of 3 appears as voutID behind the
  // channel number.
  const Observed one = Answered(Into(wall, WallAbility::GetWallAbility, 1U, 3U), kWall);
  EXPECT_TRUE(one.result && wall.present);
  EXPECT_EQ(one.Sent().command, 530U);
  EXPECT_EQ(
      one.Sent().body,
      R"(<WallAbility version="2.0"><channelNO>1</channelNO><voutID>3</voutID></WallAbility>)");

  // An output of 0 means none: the voutID element is left out entirely and not sent as 0. The
  // limit of 819200 is one hundred steps of 8192, against ten for the platform record.
  const Observed none = ExpectGrowth(Into(wall, WallAbility::GetWallAbility, 1U, 0U),
                                     {.step = 8192, .limit = 819200, .extendedErrors = true});
  EXPECT_EQ(none.Sent().body,
            R"(<WallAbility version="2.0"><channelNO>1</channelNO></WallAbility>)");
  EXPECT_EQ(
      none.errors,
      Texts("[KVD]Failure to CCapabilityApp::GetWallAbility, userID = [user], error code = [43]"));
}

TEST(Resolution, CountsTheEntriesThatItHeldOnlyOnceAnEntryIsFound) {
  // Both fixtures are named objects, so the documents stay alive while the parses below use them.
  const XmlFixture none("<VirtualScreen><other/></VirtualScreen>");
  const XmlFixture empty("<VirtualScreen><ResolutionEntry/></VirtualScreen>");
  Resolution held;
  // One entry is put into the list by hand before any parsing, to see how earlier content affects
  // the outcome.
  held.entries.emplace_back();
  held.Parse(none.First());
  // No resolution element was found, so present is false even though the list still holds the
  // entry added above.
  EXPECT_FALSE(held.present);
  held.Parse(empty.First());
  // This time an element is found. It is empty and adds nothing, but the entry from before makes
  // the list non-empty, and that turns present to true.
  EXPECT_TRUE(held.present);
  // The size is still 1: parsing neither cleared the older entry nor appended the empty one.
  EXPECT_EQ(held.entries.size(), 1U);
}

}  // namespace
}  // namespace Orvane
