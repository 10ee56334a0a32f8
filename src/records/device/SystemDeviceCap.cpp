#include "Orvane/records/device/SystemDeviceCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/thermal/ThermalCapReaders.h"

namespace Orvane {
namespace {

using xml::kTrueSets;

/// Whether the attribute "opt" contains the word, if only as a part of a longer one.
bool Mentions(const xmlNode* element, const char* word) {
  return xml::AttributeText(element, "opt").value_or("").find(word) != std::string::npos;
}

}  // namespace

void SystemDeviceCap::Parse(const std::string& text) {
  const auto readEvents = [&](xml::Cursor events) {
    events.Read("isSupportMixedTargetDetection", isSupportMixedTargetDetection, kTrueSets)
        .Read("isSupportCityManagement", isSupportCityManagement, kTrueSets)
        .Read("isSupportPTLocking", isSupportPTLocking, kTrueSets)
        .Read("isSupportWasteGasDetection", isSupportWasteGasDetection, kTrueSets)
        .Read("isSupportThermalCalibrationFileException", isSupportThermalCalibrationFileException,
              kTrueSets);
  };
  const auto readSmart = [&](xml::Cursor smart) {
    smart.Read("isSupportPeopleDetection", isSupportPeopleDetection, kTrueSets);
  };

  xml::ReadMarkup(text, "DeviceCap", [&](xmlNode* root) {
    present = true;
    xml::Cursor device = xml::Markup(root).InAnyOrder();
    device.Inside("EventCap", readEvents).Inside("SmartCap", readSmart);
    if (xmlNode* thermal = device.Take("ThermalCap")) {
      ReadThermalCap(thermal, thermalCap);
      ReadKorvaThermalCap(thermal, korvaThermalCap);
    }
    device.Read("isSupportCustomStream", isSupportCustomStream, kTrueSets);
    playCellphone |= Mentions(device.Take("behaviorEventSupport"), "playCellphone");
    device.Read("faceMonitor", faceMonitor, xml::kExists)
        .Read("isSupportVehicleMonitor", isSupportVehicleMonitor, kTrueSets)
        .Read("isSupportChannelOccupy", isSupportChannelOccupy, kTrueSets)
        .Read("isSupportOffDuty", isSupportOffDuty, kTrueSets)
        .Read("isSupportNoCertificate", isSupportNoCertificate, kTrueSets)
        .Read("isSupportSmokeAlarm", isSupportSmokeAlarm, kTrueSets)
        .Read("isSupportBatteryCarDisobey", isSupportBatteryCarDisobey, kTrueSets)
        .Read("isSupportNoFireExtinguisherRecog", isSupportNoFireExtinguisherRecog, kTrueSets)
        .Read("isSupportIndoorPasswayBlock", isSupportIndoorPasswayBlock, kTrueSets)
        .Read("isSupportFireSmartFireDetect", isSupportFireSmartFireDetect, kTrueSets)
        .Read("isSupportDetectorRunningStatus", isSupportDetectorRunningStatus, kTrueSets);
    if (const xmlNode* heat = device.Take("isSupportDetectorTemperatureAlarm");
        xml::LeafText(heat) == "true") {
      detectorTemperatureAlarm |=
          Mentions(heat, "highTemperature") || Mentions(heat, "riseTemperature");
      detectorFlameAlarm |= Mentions(heat, "flame");
    }
    device.Read("isSupportDetectorShelterAlarm", isSupportDetectorShelterAlarm, kTrueSets)
        .Read("isSupportDetectorMotionAlarm", isSupportDetectorMotionAlarm, kTrueSets)
        .Read("isSupportDetectorTamperAlarm", isSupportDetectorTamperAlarm, kTrueSets)
        .Read("isSupportDetectorSmokeAlarm", isSupportDetectorSmokeAlarm, kTrueSets)
        .Read("isSupportFireNoRegulation", isSupportFireNoRegulation, kTrueSets)
        .Read("isSupportSmokingDetectAlarm", isSupportSmokingDetectAlarm, kTrueSets)
        .Read("isSupportPersonArmingTrack", isSupportPersonArmingTrack, kTrueSets)
        .Read("isSupportDetectorEmergencyAlarm", isSupportDetectorEmergencyAlarm, kTrueSets)
        .Read("isSupportDetectorCombustibleGasAlarm", isSupportDetectorCombustibleGasAlarm,
              kTrueSets)
        .Read("isSupportAudioAnalysis", isSupportAudioAnalysis, kTrueSets)
        .Read("isSupportReID", isSupportReID, kTrueSets)
        .Read("isSupportMethaneConcentrationException", isSupportMethaneConcentrationException,
              kTrueSets)
        .Read("isSupportMethaneLightIntensityException", isSupportMethaneLightIntensityException,
              kTrueSets)
        .Read("isSupportFishingShipDetection", isSupportFishingShipDetection, kTrueSets)
        .Read("isSupportHumanBodyComparison", isSupportHumanBodyComparison, kTrueSets)
        .Read("isSupportElevatorRunningDetectionEvent", elevatorDetection, kTrueSets)
        .Read("isSupportElevatorRunningDetection", elevatorDetection, kTrueSets)
        .Read("isSupportElevatorOperationStatistics", elevatorDetection, kTrueSets);
    sensorAlarm |= Mentions(device.Take("supportRelationVideoEvent"), "sensorAlarm");
    device
        .Read("isSupportEnvironmentTemperatureMonitorEvent",
              isSupportEnvironmentTemperatureMonitorEvent, kTrueSets)
        .Read("isSupportSleepDuty", isSupportSleepDuty, kTrueSets)
        .Read("isSupportSmokeFireRecognize", isSupportSmokeFireRecognize, kTrueSets)
        .Read("isSupportGasTankMonitoringEvent", isSupportGasTankMonitoringEvent, kTrueSets)
        .Read("isSupportTemperatureEvent", isSupportTemperatureEvent, kTrueSets)
        .Read("isSupportAudioAnalysisCfg", isSupportAudioAnalysisCfg, kTrueSets)
        .Read("isSupportTelephoningBehaviorAlarmEvent", isSupportTelephoningBehaviorAlarmEvent,
              kTrueSets)
        .Read("isSupportSendScanInfoToCamera", isSupportSendScanInfoToCamera, kTrueSets);
  });
}

bool SystemDeviceCap::GetSystemDeviceAbility(SystemDeviceCap& out, unsigned int& error,
                                             int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/capabilities\r\n"));
}

}  // namespace Orvane
