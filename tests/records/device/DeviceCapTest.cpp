#include "Orvane/records/device/DeviceCap.h"
#include "Orvane/records/device/DeviceInfoCap.h"
#include "Orvane/records/device/EagleEyeCapability.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kDeviceCap[] = R"(<DeviceCap>
  <OpenPlatformCap/>
  <SysCap><isSupportSubscribeEvent>yes</isSupportSubscribeEvent></SysCap>
  <isSupportPicSearchByCoordinate>true</isSupportPicSearchByCoordinate>
  <isSupportCluster>yes</isSupportCluster>
  <isSupportIntersectionAnalysis>true</isSupportIntersectionAnalysis>
  <PTZCtrlCap><isSupportPatrols>true</isSupportPatrols></PTZCtrlCap>
  <isSupportEagleEye>true</isSupportEagleEye>
  <isSupportAIOpenPlatform>true</isSupportAIOpenPlatform>
  <isSupportPictureDownloadError>true</isSupportPictureDownloadError>
  <isSupportVehicleMonitor>true</isSupportVehicleMonitor>
  <isSupportClientProxyWEB>yes</isSupportClientProxyWEB>
  <WEBLocation>local</WEBLocation>
  <deviceId>d-1</deviceId>
  <isSupportAIOPMPAndResChanged>true</isSupportAIOPMPAndResChanged>
  <isSupportCityCode>true</isSupportCityCode>
  <isShowClientRemote>false</isShowClientRemote>
  <isSupportFalseAlarmMaterialLibMgr>true</isSupportFalseAlarmMaterialLibMgr>
</DeviceCap>)";

TEST(DeviceCap, IsFetchedAndRead) {
  DeviceCap cap;
  const Operation fetch = Into(cap, DeviceCap::GetDeviceCapability);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  const Observed seen = Answered(fetch, kDeviceCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/capabilities");
  EXPECT_EQ(List(cap.OpenPlatformCap, cap.SysCap.isSupportSubscribeEvent,
                 cap.isSupportPicSearchByCoordinate, cap.isSupportCluster,
                 cap.isSupportIntersectionAnalysis, cap.isSupportPatrols, cap.isSupportEagleEye,
                 cap.isSupportAIOpenPlatform, cap.isSupportPictureDownloadError,
                 cap.isSupportVehicleMonitor, cap.isSupportClientProxyWEB,
                 cap.isSupportAIOPMPAndResChanged, cap.isSupportCityCode,
                 cap.isSupportFalseAlarmMaterialLibMgr),
            std::vector<bool>(14, true));
  EXPECT_FALSE(cap.isShowClientRemote);
  EXPECT_EQ(Texts(cap.WEBLocation, cap.deviceId), Texts("local", "d-1"));
  SurvivesDamage<DeviceCap>(kDeviceCap);
}

TEST(DeviceCap, FalseAndZeroMeanNotSupported) {
  const DeviceCap cap(R"(<DeviceCap>
    <SysCap><isSupportSubscribeEvent>false</isSupportSubscribeEvent></SysCap>
    <isSupportCluster>false</isSupportCluster><isSupportClientProxyWEB>0</isSupportClientProxyWEB>
  </DeviceCap>)");

  EXPECT_TRUE(cap.SysCap.present);
  EXPECT_FALSE(cap.SysCap.isSupportSubscribeEvent);
  EXPECT_FALSE(cap.isSupportCluster);
  EXPECT_FALSE(cap.isSupportClientProxyWEB);
  EXPECT_TRUE(DeviceCap("<DeviceCap><isSupportCluster>0</isSupportCluster></DeviceCap>").present)
      << "the answer still counts as reported";
}

TEST(DeviceCap, TextsAloneAreNotSupport) {
  DeviceCap cap;
  const Observed seen = Answered(
      Into(cap, DeviceCap::GetDeviceCapability),
      "<DeviceCap><PTZCtrlCap/><WEBLocation>a</WEBLocation><deviceId>b</deviceId></DeviceCap>");

  EXPECT_FALSE(seen.result);
  EXPECT_EQ(seen.error, 23U);
  EXPECT_TRUE(cap.isShowClientRemote);
}

TEST(DeviceInfoCap, ReadsBothTheRangeAndTheTextOfTheModel) {
  constexpr char kReply[] = R"(<DeviceInfo><model min="1" max="64">OV-1</model>
    <serialNumber min="2" max="48"/><shortSerialNumber>S9</shortSerialNumber></DeviceInfo>)";
  DeviceInfoCap cap;
  const Operation fetch = Into(cap, DeviceInfoCap::GetDeviceInfoCapability);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  EXPECT_EQ(Answered(fetch, "<DeviceInfo><model>OV-1</model></DeviceInfo>").error, 23U);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/deviceInfo/capabilities");
  EXPECT_EQ(cap.model, Range(1, 64));
  EXPECT_EQ(cap.serialNumber, Range(2, 48));
  EXPECT_EQ(Texts(cap.modelText, cap.shortSerialNumber), Texts("OV-1", "S9"));
  SurvivesDamage<DeviceInfoCap>(kReply);
}

TEST(EagleEyeCapability, NeedsTheDeviceType) {
  constexpr char kReply[] = "<EagleEyeCap><devType>ring</devType></EagleEyeCap>";
  EagleEyeCapability cap;
  const Operation fetch = Into(cap, EagleEyeCapability::GetEagleEyeCapability);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  EXPECT_EQ(Answered(fetch, "<EagleEyeCap/>").error, 23U);
  const Observed seen = Answered(fetch, kReply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/eagleEye/capabilities");
  EXPECT_EQ(cap.devType, "ring");
  SurvivesDamage<EagleEyeCapability>(kReply);
}

}  // namespace
}  // namespace Orvane
