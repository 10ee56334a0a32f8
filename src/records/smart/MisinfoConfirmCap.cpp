#include "Orvane/records/smart/MisinfoConfirmCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void MisinfoConfirmCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.NotePresent("misinfoConfirmCap", present);
    root["misinfoConfirmCap"].Options("eventType", eventType).Options("state", state);
  });
}

}  // namespace Orvane
