#include "Orvane/records/environment/WaterQualityDetection.h"

#include "Orvane/core/Text.h"
#include "core/JsonTimeSpans.h"
#include "records/environment/MeasurementPage.h"

namespace Orvane {
namespace {

void WriteChannel(json::Writer out, const std::string& channel) {
  out.Assign(StringTo<int>(channel));
}

/// The measurements that alarms and routine uploads share.
template <class Record>
json::Reader ReadCommonMeasurements(json::Reader measurements, Record& out) {
  return measurements.With(json::kIfPresent)
      .Read("chlorophyll", out.chlorophyll)
      .Read("totalNitrogen", out.totalNitrogen)
      .Read("totalPhosphorus", out.totalPhosphorus)
      .Read("SDD", out.SDD)
      .Read("COD-mn", out.CODMn)
      .Read("CDOMAbsorptionCoefficient", out.CDOMAbsorptionCoefficient)
      .Read("NH3-N", out.NH3N)
      .Read("suspendedMatterConcentrationTSM", out.suspendedMatterConcentrationTSM)
      .Read("C550ExtinctionCoefficient", out.C550ExtinctionCoefficient)
      .Read("turbidity", out.turbidity)
      .Read("waterTemperature", out.waterTemperature)
      .Read("airTemperature", out.airTemperature)
      .Read("floatingObject", out.floatingObject);
}

void ReadUpload(json::Reader upload, waterQualityDetectionInfo& out) {
  ReadCommonMeasurements(upload, out)
      .Read("confidence", out.confidence)
      .Read("upperExposure", out.upperExposure)
      .Read("lowerExposure", out.lowerExposure)
      .Read("conductivityStatus", out.conductivityStatus)
      .Read("conductivity", out.conductivity)
      .Read("dissolvedOxygenStatus", out.dissolvedOxygenStatus)
      .Read("dissolvedOxygen", out.dissolvedOxygen)
      .Read("dissolvedOxygenSaturationStatus", out.dissolvedOxygenSaturationStatus)
      .Read("dissolvedOxygenSaturation", out.dissolvedOxygenSaturation)
      .Read("chlorineResidualStatus", out.chlorineResidualStatus)
      .Read("chlorineResidual", out.chlorineResidual)
      .Read("PHStatus", out.PHStatus)
      .Read("PH", out.PH)
      .Read("NO3-NStatus", out.NO3NStatus)
      .Read("NO3-N", out.NO3N)
      .Read("CODStatus", out.CODStatus)
      .Read("COD", out.COD)
      .Read("cyanoStatus", out.cyanoStatus)
      .Read("cyano", out.cyano)
      .Read("Cl-Status", out.ClIonStatus)
      .Read("Cl-", out.ClIon)
      .Read("K+Status", out.KIonStatus)
      .Read("K+", out.KIon)
      .Read("F-Status", out.FIonStatus)
      .Read("F-", out.FIon)
      .Read("oilInWaterStatus", out.oilInWaterStatus)
      .Read("oilInWater", out.oilInWater)
      .Read("sedimentConcentrationStatus", out.sedimentConcentrationStatus)
      .Read("sedimentConcentration", out.sedimentConcentration)
      .Read("TOCStatus", out.TOCStatus)
      .Read("TOC", out.TOC)
      .Read("BOD5Status", out.BOD5Status)
      .Read("BOD5", out.BOD5)
      .Read("salinityStatus", out.salinityStatus)
      .Read("salinity", out.salinity)
      .Read("ORPStatus", out.ORPStatus)
      .Read("ORP", out.ORP)
      .Read("WaterTemperatureStatus", out.WaterTemperatureStatus);
}

void ReadItem(json::Reader item, waterQualityDetectionInfo& out) {
  item.Read("time", out.time, json::kIfTyped)
      .Read("channel", out.channel, json::kIfTyped)
      .Read("subEventType", out.subEventType, json::kIfPresent);
  ReadUpload(item["WaterQualityDataUpload"], out);
  ReadCommonMeasurements(item["WaterQualityAlarm"], out.WaterQualityAlarm);
}

}  // namespace

std::string waterQualityDetectionDescriptionSet::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer search = root["SearchDescription"];
    json::WritePageWindow(search, *this)
        .Write("searchID", searchID)
        .WriteUnless("maxResultNumber", maxResultNumber, 0)
        .Each("channelID", channelID, WriteChannel);
    json::WriteOneSpan(search, *this);
  });
}

void waterQualityDetectionResult::Parse(const std::string& text) {
  ReadMeasurementPage(text, *this, ReadItem, Where::current());
}

}  // namespace Orvane
