#include "Orvane/records/alarm/FireWorkStatus.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadCenter(json::Reader center, CenterStatus& out) {
  center.With(json::kIfTyped).Read("id", out.id).Read("type", out.type).Read("status", out.status);
}

}  // namespace

void FireWorkStatus::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["WorkStatus"]
        .With(json::kIfTyped)
        .Read("fireAlarm", fireAlarm)
        .Read("alarmAbnormal", alarmAbnormal)
        .Read("mainPowerStatus", mainPowerStatus)
        .Read("backUpPowerStatus", backUpPowerStatus)
        .Read("backUpPowerVoltage", backUpPowerVoltage)
        .Read("tamperStatus", tamperStatus)
        .Read("RS232Status", RS232Status)
        .Each("CenterStatus", centerStatus, ReadCenter)
        .Read("wirelessCommunicationStatus", wirelessCommunicationStatus)
        .Read("SIMCardStatus", SIMCardStatus);
  });
}

}  // namespace Orvane
