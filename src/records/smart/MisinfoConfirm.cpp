#include "Orvane/records/smart/MisinfoConfirm.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

/// A value that has to be a text, up to its first zero byte.
std::string RequiredText(json::Reader value) {
  if (!value.Is<std::string>()) json::Stop();
  const auto text = value.As<std::string>();
  return text.substr(0, text.find('\0'));
}

}  // namespace

void MisinfoConfirm::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader confirmation = root["misinfoConfirm"];
    pictureURL = RequiredText(confirmation["pictureURL"]);
    eventType = RequiredText(confirmation["eventType"]);
    state = RequiredText(confirmation["state"]);
  });
}

std::string MisinfoConfirm::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["misinfoConfirm"]
        .Write("pictureURL", pictureURL)
        .Write("eventType", eventType)
        .Write("state", state);
  });
}

}  // namespace Orvane
