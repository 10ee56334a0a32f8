#include "Orvane/records/switching/PortSecurityCfg.h"

#include <json/value.h>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadPort(json::Reader item, PortSecurity& out) {
  const json::Reader port = item["PortSecurity"];
  if (!port.IsPresent()) return;
  port.Read("portNo", out.portNo)
      .Read("portName", out.portName)
      .Read("securityLevel", out.securityLevel)
      .Read("enabled", out.enabled);
}

void ReadConfiguration(json::Reader root, PortSecurityCfg& out) {
  root.Read("enabled", out.enabled)
      .Read("portSecurityType", out.portSecurityType)
      .Each("PortSecurityList", out.PortSecurityList, ReadPort, json::kKeepFailed);
}

}  // namespace

void PortSecurity::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadPort, json::kStopAtNullRoot);
}

Json::Value PortSecurity::Make() const {
  return json::WriteValue([&](json::Writer item) {
    item["PortSecurity"]
        .Write("portNo", portNo)
        .Write("portName", portName)
        .Write("securityLevel", securityLevel)
        .Write("enabled", enabled);
  });
}

void PortSecurityCfg::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadConfiguration, json::kStopAtNullRoot);
}

std::string PortSecurityCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("enabled", enabled)
        .Write("portSecurityType", portSecurityType)
        .Each("PortSecurityList", PortSecurityList, json::kOwnMake, json::kOmitEmpty);
  });
}

}  // namespace Orvane
