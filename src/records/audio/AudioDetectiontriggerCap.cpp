#include "Orvane/records/audio/AudioDetectiontriggerCap.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

bool OffersCenter(json::Reader trigger) {
  bool found = false;
  trigger["notificationMethod"].VisitEach(
      "@opt", [&](json::Reader method) { found = found || method.As<std::string>() == "center"; },
      json::kByIteration);
  return found;
}

void ReadEvent(json::Reader event, AudioDetectiontriggerCap& out) {
  event.VisitEach(
      "TriggerList", [&](json::Reader trigger) { out.isSupportCenter |= OffersCenter(trigger); },
      json::kIfArray);
}

}  // namespace

void AudioDetectiontriggerCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    if (!root["EventTriggerCap"].IsPresent()) return;
    present = true;
    root.VisitEach(
        "EventTriggerCap", [&](json::Reader event) { ReadEvent(event, *this); },
        json::kByIteration);
  });
}

}  // namespace Orvane
