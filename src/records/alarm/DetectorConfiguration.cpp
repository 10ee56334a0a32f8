#include "Orvane/records/alarm/DetectorConfiguration.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadDetector(json::Reader zone, DetectorInfo& out) {
  zone.With(json::kIfTyped)
      .Read("id", out.id)
      .Read("zoneName", out.zoneName)
      .Read("detectorType", out.detectorType)
      .Read("detectorSeq", out.detectorSeq)
      .Read("zoneAttrib", out.zoneAttrib);
}

void ReadState(json::Reader zone, DetectorStatusInfo& out) {
  zone.With(json::kIfTyped)
      .Read("id", out.id)
      .Read("name", out.name)
      .Read("status", out.status)
      .Read("tamperEvident", out.tamperEvident)
      .Read("alarm", out.alarm)
      .Read("charge", out.charge)
      .Read("signalStrength", out.signalStrength)
      .Read("mainCharge", out.mainCharge)
      .Read("preheatStatus", out.preheatStatus)
      .Read("userfulLifeStatus", out.userfulLifeStatus)
      .Read("sensorStatus", out.sensorStatus);
}

}  // namespace

void DetectorConfigurationZones::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root.Each("List", "Zone", zones, ReadDetector); });
}

void DetectorConfigurationStatus::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root.Each("ZoneList", "Zone", zones, ReadState); });
}

}  // namespace Orvane
