#include "Orvane/records/switching/PortPoeInfoListCap.h"

#include "core/JsonCapabilities.h"
#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadPort(json::Reader port, PortPoeInfoCap& out) {
  port.With(json::kIfPresent)
      .Read("id", out.id)
      .Read("enabled", out.enabled, json::ReadOptionList, json::kKeepFailed);
  out.present |= out.enabled.present;
}

}  // namespace

void PortPoeInfoCap::Parse(const std::string& text) { json::ReadDocument(text, *this, ReadPort); }

void PortPoeInfoListCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader cap = root["PortPOEInfoListCap"];
    if (!cap.IsPresent()) return;
    present = true;
    if (cap["PortPOEInfo"].IsPresent()) {
      cap.Each("PortPOEInfo", PortPOEInfo, ReadPort, json::kKeepFailed);
    }
  });
}

}  // namespace Orvane
