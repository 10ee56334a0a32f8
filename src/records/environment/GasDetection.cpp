#include "Orvane/records/environment/GasDetection.h"

#include "records/environment/MeasurementPage.h"

namespace Orvane {
namespace {

void ReadSensorItem(json::Reader item, DangerousGasSensorRealTimeItem& out) {
  item.With(json::kIfPresent)
      .Read("time", out.time, json::kIfTyped)
      .Read("CH4", out.CH4)
      .Read("C2H4", out.C2H4)
      .Read("CO", out.CO)
      .Read("NH3", out.NH3)
      .Read("C3H8", out.C3H8)
      .Read("associatedVideoPresetID", out.associatedVideoPresetID);
}

void ReadMethaneItem(json::Reader item, methaneConcentrationItem& out) {
  item.With(json::kIfPresent)
      .Read("time", out.time, json::kIfTyped)
      .Read("gasDetectionType", out.gasDetectionType)
      .Read("presetID", out.presetID)
      .Read("presetName", out.presetName)
      .Read("concentration", out.concentration)
      .Read("lightIntensity", out.lightIntensity)
      .Read("visibleLightChannelID", out.visibleLightChannelID)
      .Read("Image", "resourcesContent", out.imageResourcesContent)
      .Read("ThermalImage", "resourcesContent", out.thermalImageResourcesContent);
}

}  // namespace

void DangerousGasSensorRealTimeData::Parse(const std::string& text) {
  ReadMeasurementPage(text, *this, ReadSensorItem, Where::current());
}

void methaneConcentrationExceptionInfo::Parse(const std::string& text) {
  ReadMeasurementPage(text, *this, ReadMethaneItem, Where::current());
}

void MethaneDetectionRuleInfo::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.With(json::kIfPresent)
        .Read("lowAlarmEnabled", lowAlarmEnabled)
        .Read("lowConcentration", lowConcentration)
        .Read("heighAlarmEnaled", heighAlarmEnaled)
        .Read("heighConcentration", heighConcentration);
  });
}

}  // namespace Orvane
