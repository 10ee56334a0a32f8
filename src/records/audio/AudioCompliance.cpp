#include "Orvane/records/audio/AudioCompliance.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadAuthorization(json::Reader state, bool& authorized) {
  authorized = state.As<std::string>() != "unauthorized";
}

}  // namespace

void AudioComplianceGetInfo::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.With(json::kIfPresent)
        .Read("audioEnabled", audioEnabled)
        .Read("authorizeState", authorized, ReadAuthorization);
  });
}

void AudioComplianceSetInfo::Parse(const std::string& text) { status.Parse(text); }

std::string AudioComplianceSetInfo::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("audioEnabled", info.audioEnabled); });
}

}  // namespace Orvane
