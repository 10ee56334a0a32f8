#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/records/thermal/ThermalCap.h"

namespace Orvane {

/// The analysis events and detector alarms that a device supports.
struct ORVANE_API SystemDeviceCap {
  explicit SystemDeviceCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetSystemDeviceAbility(SystemDeviceCap& out, unsigned int& error, int userId);

  bool present = false;
  KorvaThermalCap korvaThermalCap;
  bool isSupportPTLocking = false;
  bool playCellphone = false;  ///< The use of a phone is among the behaviours detected.
  bool faceMonitor = false;    ///< True when listed, whatever the text.
  bool isSupportCustomStream = false;
  bool isSupportChannelOccupy = false;
  bool isSupportOffDuty = false;
  bool isSupportNoCertificate = false;
  bool isSupportSmokeAlarm = false;
  bool isSupportBatteryCarDisobey = false;
  bool isSupportNoFireExtinguisherRecog = false;
  bool isSupportFireSmartFireDetect = false;
  bool isSupportSmokingDetectAlarm = false;
  bool isSupportDetectorRunningStatus = false;
  bool detectorTemperatureAlarm = false;
  bool detectorFlameAlarm = false;
  bool isSupportDetectorShelterAlarm = false;
  bool isSupportDetectorMotionAlarm = false;
  bool isSupportDetectorSmokeAlarm = false;
  bool isSupportDetectorTamperAlarm = false;
  bool isSupportFireNoRegulation = false;
  bool isSupportPeopleDetection = false;
  bool isSupportDetectorEmergencyAlarm = false;
  bool isSupportDetectorCombustibleGasAlarm = false;
  bool isSupportReID = false;
  bool isSupportVehicleMonitor = false;
  bool isSupportPersonArmingTrack = false;
  bool isSupportCityManagement = false;
  bool isSupportMixedTargetDetection = false;
  bool isSupportThermalCalibrationFileException = false;
  bool isSupportWasteGasDetection = false;
  bool isSupportMethaneConcentrationException = false;
  bool isSupportMethaneLightIntensityException = false;
  bool isSupportFishingShipDetection = false;
  bool isSupportHumanBodyComparison = false;
  bool sensorAlarm = false;  ///< A sensor alarm can be linked to video.
  bool isSupportAudioAnalysis = false;
  bool elevatorDetection = false;
  ThermalCap thermalCap;
  bool isSupportEnvironmentTemperatureMonitorEvent = false;
  bool isSupportSmokeFireRecognize = false;
  bool isSupportIndoorPasswayBlock = false;
  bool isSupportSleepDuty = false;
  bool isSupportGasTankMonitoringEvent = false;
  bool isSupportTemperatureEvent = false;
  bool isSupportAudioAnalysisCfg = false;
  bool isSupportTelephoningBehaviorAlarmEvent = false;
  bool isSupportSendScanInfoToCamera = false;
};

}  // namespace Orvane
