#include "Orvane/records/alarm/AlarmHostConfig.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadSubSystem(json::Reader subSystem, SubSystemStatus& out) {
  subSystem.With(json::kIfPresent)
      .Read("id", out.id)
      .Read("enabled", out.enabled)
      .Each("linkageZones", out.linkageZones, json::kIfArray | json::kSkipNull)
      .Read("oneKeyArmEnabled", out.oneKeyArmEnabled)
      .Read("name", out.name);
}

void ReadTrigger(json::Reader output, struTrrigger& out) {
  bool alarmEvent = false;
  output.With(json::kIfPresent)
      .Read("id", out.id)
      .Read("name", out.name)
      .Read("related", out.related)
      .Read("outputModuleNo", out.outputModuleNo)
      .Read("channelNo", out.channelNo)
      .Read("linkage", out.linkage)
      .Read("alarmEvent", alarmEvent)
      .Each("LinkageList", "linkage", out.LinkageList, json::kIfArray | json::kSkipMistyped)
      .Each("scenarioType", out.scenarioType, json::kIfArray | json::kSkipMistyped);
  out.alarmEvent = alarmEvent ? 1 : 0;
}

void ReadZone(json::Reader zone, ZoneConfig& out) {
  zone.Read("id", out.id)
      .Read("enable", out.enable)
      .Read("zoneName", out.zoneName)
      .Read("subSystemNo", out.subSystemNo)
      .Read("detectorType", out.detectorType);
}

}  // namespace

void AlarmHostCIDAlarmCfg::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root["event"]
        .Read("cidcode", cidcode)
        .Read("name", name)
        .Read("trigger", trigger)
        .Read("upload", upload)
        .Read("account", account)
        .Read("user", user)
        .Read("type", type)
        .Read("keypad", keypad)
        .Read("system", system)
        .Read("zone", zone)
        .Read("repeater", repeater)
        .Read("siren", siren)
        .Read("outputs", outputs);
  });
}

void AlarmHostSubSystemConfig::Parse(const std::string& text) {
  subSystems.clear();
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("List", "SubSys", subSystems, ReadSubSystem, json::kIfArray);
  });
}

void TriggerListConfig::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("List", "Output", triggers, ReadTrigger, json::kIfArray);
  });
}

void AlarmHostZoneConfig::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) { root.Each("List", "Zone", zones, ReadZone); });
}

}  // namespace Orvane
