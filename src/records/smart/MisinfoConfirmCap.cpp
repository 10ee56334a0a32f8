#include "Orvane/records/smart/MisinfoConfirmCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void MisinfoConfirmCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader cap = root["misinfoConfirmCap"];
    if (!cap.IsPresent()) return;
    present = true;
    cap.Options("eventType", eventType).Options("state", state);
  });
}

}  // namespace Orvane
