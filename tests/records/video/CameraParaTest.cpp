#include "Orvane/records/video/CameraPara.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kCamera[] = R"(<CAMERAPARA><ChannelList>
  <ChannelEntry/>
  <ChannelEntry>
    <ChannelNumber>33</ChannelNumber>
    <PowerLineFrequencyMode><Range>0,1</Range></PowerLineFrequencyMode>
    <WhiteBalance>
      <WhiteBalanceModeBGain><Min>0</Min><Max>1</Max></WhiteBalanceModeBGain>
    </WhiteBalance>
    <Exposure><exposureUSERSET><Min>0</Min><Max>2</Max></exposureUSERSET></Exposure>
    <GainLevel><Min>0</Min><Max>3</Max></GainLevel>
    <SharpnessLevel><Range>2</Range></SharpnessLevel>
    <GammaCorrection>
      <GammaCorrectionLevel><Min>0</Min><Max>4</Max></GammaCorrectionLevel>
    </GammaCorrection>
    <WDR><WDRLevel2><Min>0</Min><Max>5</Max></WDRLevel2></WDR>
    <DayNightFilter><SwitchSchedule>
      <TimeSchedule><BeginTime>1</BeginTime><EndTime>true</EndTime></TimeSchedule>
    </SwitchSchedule></DayNightFilter>
    <Backlight><BacklightLevel><Min>0</Min><Max>6</Max></BacklightLevel></Backlight>
    <WhiteBalanceandBacklight><enabled>1</enabled></WhiteBalanceandBacklight>
    <LowLightLimit><LowLightLimitLevel><Range>3</Range></LowLightLimitLevel></LowLightLimit>
    <ImageStabilize>
      <ImageStabilizeLevel><Min>0</Min><Max>7</Max></ImageStabilizeLevel>
    </ImageStabilize>
    <CameraResetSupport><Range>0</Range></CameraResetSupport>
    <CameraRestoreSupport><Range/></CameraRestoreSupport>
    <LOCALOUTPUT><Range>4</Range></LOCALOUTPUT>
    <DigitalNoiseReduction>
      <DigitalNoiseRemove2DLevel><Range>5</Range></DigitalNoiseRemove2DLevel>
    </DigitalNoiseReduction>
    <LINEENCODE><Range>6</Range></LINEENCODE>
    <OnepushFocus>1</OnepushFocus>
    <Dehaze><DehazeEnable>0,,1</DehazeEnable></Dehaze>
    <LightInhibit><LightInhibitEnable opt="on"/><level min="0" max="8"/></LightInhibit>
    <FocusMode><AFModeChoose><Range>7</Range></AFModeChoose></FocusMode>
    <AutoExposureMode>
      <IrisSet><Multiple>0</Multiple></IrisSet>
      <GainSet><GainValueSet><Range>8</Range></GainValueSet></GainSet>
      <GainLimit><GainValueLimit><Min>0</Min><Max>9</Max></GainValueLimit></GainLimit>
      <ExposureComp><Multiple>-10</Multiple></ExposureComp>
    </AutoExposureMode>
    <ZoomPara><DigitalZoom><Range>9</Range></DigitalZoom></ZoomPara>
    <IrDomeCfg><IrControlMode><Min>0</Min><Max>10</Max></IrControlMode></IrDomeCfg>
    <SnapExposure><SnapGain2><Min>0</Min><Max>11</Max></SnapGain2></SnapExposure>
    <DynamicContrast>
      <DynamicContrastLevel><Min>0</Min><Max>12</Max></DynamicContrastLevel>
    </DynamicContrast>
  </ChannelEntry>
  <ChannelEntry><OnepushFocus>false</OnepushFocus></ChannelEntry>
</ChannelList></CAMERAPARA>)";

TEST(CameraPara, ReadsRangesAndModes) {
  const CameraParaChannelEntry channel = CameraPara(kCamera).channelList.at(0);

  int max = 0;
  for (const MinMaxElement& range :
       {channel.whiteBalance.whiteBalanceModeBGain, channel.exposure.exposureUSERSET,
        channel.gainLevel, channel.gammaCorrection.gammaCorrectionLevel, channel.wdr.wdrLevel2,
        channel.backlight.backlightLevel, channel.imageStabilize.imageStabilizeLevel,
        channel.lightInhibit.level, channel.autoExposureMode.gainLimit.gainValueLimit.minMax,
        channel.irDomeCfg.irControlMode, channel.snapExposure.snapGain2,
        channel.dynamicContrast.dynamicContrastLevel}) {
    EXPECT_EQ(range, Range(0, ++max));
  }
  int mode = 1;
  for (const RangeElement& modes :
       {channel.sharpnessLevel.range, channel.lowLightLimit.lowLightLimitLevel, channel.localOutput,
        channel.digitalNoiseReduction.digitalNoiseRemove2DLevel, channel.lineEncode,
        channel.focusMode.afModeChoose, channel.autoExposureMode.gainSet.gainValueSet.range,
        channel.zoomPara.digitalZoom}) {
    EXPECT_EQ(modes.range, List(++mode));
  }
  EXPECT_EQ(channel.powerLineFrequencyMode.range, List(0, 1));
  EXPECT_EQ(channel.dehaze.dehazeEnable, List(0, 1));
  EXPECT_EQ(channel.lightInhibit.lightInhibitEnable.opt, Texts("on"));
  EXPECT_TRUE(channel.autoExposureMode.irisSet.present);
  EXPECT_EQ(channel.autoExposureMode.exposureComp.multiple, -10);
  EXPECT_FALSE(channel.digitalZoom.present);
  SurvivesDamage<CameraPara>(kCamera);
}

TEST(CameraPara, ReadsEachFlagByItsOwnRule) {
  const CameraPara camera(kCamera);

  ASSERT_EQ(camera.channelList.size(), 2U) << "an empty entry is skipped";
  const CameraParaChannelEntry& channel = camera.channelList[0];
  EXPECT_EQ(channel.channelNumber, 33U);
  EXPECT_TRUE(channel.dayNightFilter.present);
  EXPECT_TRUE(channel.dayNightFilter.switchSchedule.timeSchedule.beginTime);
  EXPECT_FALSE(channel.dayNightFilter.switchSchedule.timeSchedule.endTime);
  EXPECT_TRUE(channel.whiteBalanceandBacklight.present);
  EXPECT_FALSE(channel.whiteBalanceandBacklight.enabled);
  EXPECT_TRUE(channel.cameraResetSupport);
  EXPECT_FALSE(channel.cameraRestoreSupport);
  EXPECT_TRUE(channel.onepushFocus);
  EXPECT_FALSE(camera.channelList[1].present);
  EXPECT_EQ(camera.channelList[1].channelNumber, 1U);
}

TEST(CameraPara, AsksForTheChannelsOrForAll) {
  CameraPara camera;
  const Observed some = Answered(Into(camera, CameraPara::GetCameraParam, List(1, 33)), kCamera);
  EXPECT_TRUE(some.result && camera.present);
  EXPECT_EQ(some.Sent().command, 9U);
  EXPECT_EQ(some.Sent().body, "<CAMERAPARA><ChannelNumber>1,33</ChannelNumber></CAMERAPARA>");

  const Observed all = ExpectGrowth(Into(camera, CameraPara::GetCameraParam, std::vector<int>()),
                                    {.step = 16384, .limit = 163840, .extendedErrors = true});
  EXPECT_EQ(all.Sent().body, "<CAMERAPARA><ChannelNumber>0xff</ChannelNumber></CAMERAPARA>");
  EXPECT_EQ(all.errors, Texts("[KVD]failure to CCapabilityApp::GetCameraParam, userID = [user], "
                              "error code = [43]"));
  EXPECT_EQ(all.debugs, all.errors);
}

}  // namespace
}  // namespace Orvane
