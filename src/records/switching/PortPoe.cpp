#include "Orvane/records/switching/PortPoe.h"

#include <json/value.h>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadPort(json::Reader port, PortPoes& out) {
  port.With(json::kIfPresent)
      .Read("ID", out.ID)
      .Read("enabled", out.enabled)
      .Read("usePower", out.usePower)
      .Read("portName", out.portName);
}

void ReadInfo(json::Reader info, PortPoeInfo& out) {
  info["PortPOEInfo"].With(json::kIfPresent).Read("id", out.id).Read("enabled", out.enabled);
}

}  // namespace

void PortPoes::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadPort, json::kStopAtNullRoot);
}

void PortPoeConfiguration::Parse(const std::string& text) {
  json::ReadDocument(
      text, [&](json::Reader root) { root.Each("ports", ports, ReadPort, json::kKeepFailed); },
      json::kStopAtNullRoot);
}

Json::Value PortPoesCfg::Make() const {
  return json::WriteValue(
      [&](json::Writer port) { port.Write("id", id).Write("enabled", enabled); });
}

std::string PortPoeConfig::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Each("ports", ports, json::kOwnMake, json::kOmitEmpty); });
}

void PortPoeInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadInfo, json::kStopAtNullRoot);
}

Json::Value PortPoeInfo::Make() const {
  return json::WriteValue(
      [&](json::Writer info) { info["PortPOEInfo"].Write("id", id).Write("enabled", enabled); });
}

void PortPoeInfoList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("PortPOEInfoList", PortPOEInfoList, ReadInfo, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

std::string PortPoeInfoList::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Each("PortPOEInfoList", PortPOEInfoList, json::kOwnMake, json::kOmitEmpty);
  });
}

}  // namespace Orvane
