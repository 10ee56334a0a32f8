#include "Orvane/records/alarm/AlarmHostStatus.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

/// A flag that was reported, both as itself and in words.
void ReadFlagWithText(json::Reader value, bool& flag, std::string& text) {
  if (!value.IsPresent()) return;
  flag = value.As<bool>();
  text = TrueOrFalse(flag);
}

void ReadZone(json::Reader zone, SecurityCPZoneStatus& out) {
  zone.Read("id", out.id, json::kIfPresent)
      .Read("name", out.name)
      .Read("status", out.status)
      .Read("alarm", out.alarm);
  if (zone["alarm"].IsPresent()) out.alarmText = TrueOrFalse(out.alarm);
}

void ReadSiren(json::Reader siren, SirenStatus& out) {
  siren.With(json::kIfPresent)
      .Read("id", out.id)
      .Read("seq", out.seq)
      .Read("name", out.name)
      .Read("status", out.status)
      .Read("tamperEvident", out.tamperEvident)
      .Read("sirenAttrib", out.sirenAttrib)
      .Read("charge", out.charge)
      .Read("signal", out.signal);
}

void ReadOutput(json::Reader output, ExDevOutputStatus& out) {
  output.With(json::kIfNotEmpty)
      .Read("id", out.id)
      .Read("name", out.name)
      .Read("status", out.status)
      .Read("tamperEvident", out.tamperEvident)
      .Read("charge", out.charge);
}

}  // namespace

void AlarmHostCommunicationStatus::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root["CommuniStatus"]
        .Read("wired", wired)
        .Read("wifi", wifi)
        .Read("wifiSignal", wifiSignal, json::kIfPresent)
        .Read("mobile", mobile)
        .Read("mobileSignal", mobileSignal, json::kIfPresent)
        .Read("flow", flow, json::kIfPresent | json::kAsDouble)
        .Read("monFlowLimit", monFlowLimit, json::kIfPresent)
        .Read("cloud", cloud)
        .Read("wired2", wired2, json::kIfPresent);
  });
}

void SecurityCPHostStatus::Parse(const std::string& text) {
  zones.clear();
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader state = root["AlarmHostStatus"];
    const json::Reader host = state["HostStatus"];
    ReadFlagWithText(host["tamperEvident"], tamperEvident, tamperEvidentText);
    ReadFlagWithText(host["ACConnect"], ACConnect, ACConnectText);
    state.Each("ZoneList", "Zone", zones, ReadZone, json::kIfArray);
  });
}

void AlarmSirenStatus::Parse(const std::string& text) {
  sirens.clear();
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("SirenList", "Siren", sirens, ReadSiren, json::kIfArray);
  });
}

void AlarmHostStatus::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    const json::Reader devices = root["AlarmHostStatus"]["ExDevStatus"];
    devices.Each("OutputList", "Output", outputs, ReadOutput, json::kIfArray);
  });
}

}  // namespace Orvane
