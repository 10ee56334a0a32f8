#include "Orvane/records/device/SystemDeviceCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using Cap = SystemDeviceCap;

constexpr char kDeviceCap[] = R"(<DeviceCap>
  <supportRelationVideoEvent opt="doorOpen,sensorAlarm"/>
  <isSupportDetectorTemperatureAlarm opt="riseTemperature">true</isSupportDetectorTemperatureAlarm>
  <faceMonitor>false</faceMonitor>
  <behaviorEventSupport opt="playCellphoneLong"/>
  <ThermalCap>
    <isSupportFireDetection>true</isSupportFireDetection>
    <ManualThermCap><manualThermRuleNum>4</manualThermRuleNum></ManualThermCap>
  </ThermalCap>
  <SmartCap><isSupportPeopleDetection>true</isSupportPeopleDetection></SmartCap>
  <EventCap>
    <isSupportMixedTargetDetection>true</isSupportMixedTargetDetection>
    <isSupportCityManagement>true</isSupportCityManagement>
    <isSupportPTLocking>true</isSupportPTLocking>
    <isSupportWasteGasDetection>true</isSupportWasteGasDetection>
    <isSupportThermalCalibrationFileException
      >true</isSupportThermalCalibrationFileException>
  </EventCap>
</DeviceCap>)";

TEST(SystemDeviceCap, IsFetchedAndReadInAnyOrder) {
  Cap read;
  const Observed seen = Answered(Into(read, Cap::GetSystemDeviceAbility), kDeviceCap);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/capabilities\r\n");
  EXPECT_EQ(seen.Sent().lineLength, seen.Sent().line.size());
  EXPECT_TRUE(read.present);
  EXPECT_TRUE(read.sensorAlarm);
  EXPECT_TRUE(read.detectorTemperatureAlarm);
  EXPECT_TRUE(read.faceMonitor);
  EXPECT_TRUE(read.playCellphone);
  EXPECT_TRUE(read.korvaThermalCap.fireDetection);
  EXPECT_TRUE(read.isSupportPeopleDetection);
  EXPECT_TRUE(read.isSupportMixedTargetDetection);
  EXPECT_TRUE(read.isSupportCityManagement);
  EXPECT_TRUE(read.isSupportPTLocking);
  EXPECT_TRUE(read.isSupportWasteGasDetection);
  EXPECT_TRUE(read.isSupportThermalCalibrationFileException);
  EXPECT_FALSE(read.detectorFlameAlarm);
  EXPECT_EQ(read.thermalCap.manualThermCap.manualThermRuleNum, 4);
  SurvivesDamage<Cap>(kDeviceCap);
  ExpectGrowth(Into(read, Cap::GetSystemDeviceAbility), {.step = 16384});
}

TEST(SystemDeviceCap, EachFlagIsSetByExactlyTrueAndNeverCleared) {
  const std::pair<std::string, bool Cap::*> flags[] = {
      {"isSupportCustomStream", &Cap::isSupportCustomStream},
      {"isSupportChannelOccupy", &Cap::isSupportChannelOccupy},
      {"isSupportOffDuty", &Cap::isSupportOffDuty},
      {"isSupportNoCertificate", &Cap::isSupportNoCertificate},
      {"isSupportSmokeAlarm", &Cap::isSupportSmokeAlarm},
      {"isSupportBatteryCarDisobey", &Cap::isSupportBatteryCarDisobey},
      {"isSupportNoFireExtinguisherRecog", &Cap::isSupportNoFireExtinguisherRecog},
      {"isSupportFireSmartFireDetect", &Cap::isSupportFireSmartFireDetect},
      {"isSupportSmokingDetectAlarm", &Cap::isSupportSmokingDetectAlarm},
      {"isSupportDetectorRunningStatus", &Cap::isSupportDetectorRunningStatus},
      {"isSupportDetectorShelterAlarm", &Cap::isSupportDetectorShelterAlarm},
      {"isSupportDetectorMotionAlarm", &Cap::isSupportDetectorMotionAlarm},
      {"isSupportDetectorSmokeAlarm", &Cap::isSupportDetectorSmokeAlarm},
      {"isSupportDetectorTamperAlarm", &Cap::isSupportDetectorTamperAlarm},
      {"isSupportFireNoRegulation", &Cap::isSupportFireNoRegulation},
      {"isSupportDetectorEmergencyAlarm", &Cap::isSupportDetectorEmergencyAlarm},
      {"isSupportDetectorCombustibleGasAlarm", &Cap::isSupportDetectorCombustibleGasAlarm},
      {"isSupportReID", &Cap::isSupportReID},
      {"isSupportVehicleMonitor", &Cap::isSupportVehicleMonitor},
      {"isSupportPersonArmingTrack", &Cap::isSupportPersonArmingTrack},
      {"isSupportMethaneConcentrationException", &Cap::isSupportMethaneConcentrationException},
      {"isSupportMethaneLightIntensityException", &Cap::isSupportMethaneLightIntensityException},
      {"isSupportFishingShipDetection", &Cap::isSupportFishingShipDetection},
      {"isSupportHumanBodyComparison", &Cap::isSupportHumanBodyComparison},
      {"isSupportAudioAnalysis", &Cap::isSupportAudioAnalysis},
      {"isSupportEnvironmentTemperatureMonitorEvent",
       &Cap::isSupportEnvironmentTemperatureMonitorEvent},
      {"isSupportSmokeFireRecognize", &Cap::isSupportSmokeFireRecognize},
      {"isSupportIndoorPasswayBlock", &Cap::isSupportIndoorPasswayBlock},
      {"isSupportSleepDuty", &Cap::isSupportSleepDuty},
      {"isSupportGasTankMonitoringEvent", &Cap::isSupportGasTankMonitoringEvent},
      {"isSupportTemperatureEvent", &Cap::isSupportTemperatureEvent},
      {"isSupportAudioAnalysisCfg", &Cap::isSupportAudioAnalysisCfg},
      {"isSupportTelephoningBehaviorAlarmEvent", &Cap::isSupportTelephoningBehaviorAlarmEvent},
      {"isSupportSendScanInfoToCamera", &Cap::isSupportSendScanInfoToCamera},
      {"isSupportElevatorRunningDetectionEvent", &Cap::elevatorDetection},
      {"isSupportElevatorRunningDetection", &Cap::elevatorDetection},
      {"isSupportElevatorOperationStatistics", &Cap::elevatorDetection},
      {"isSupportDetectorTemperatureAlarm", &Cap::detectorFlameAlarm},
  };
  const auto document = [](const std::string& name, const char* text) {
    return "<DeviceCap><" + name + R"( opt="flame">)" + text + "</" + name + "></DeviceCap>";
  };
  for (const auto& [name, flag] : flags) {
    Cap read(document(name, "1"));
    EXPECT_FALSE(read.*flag) << name;
    read.Parse(document(name, "true"));
    read.Parse(document(name, "false"));
    EXPECT_TRUE(read.*flag) << name;
  }
}

}  // namespace
}  // namespace Orvane
