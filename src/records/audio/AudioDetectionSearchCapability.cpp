#include "Orvane/records/audio/AudioDetectionSearchCapability.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

/// Reads the status, and tells whether the text is any JSON but null.
bool HasDocument(const std::string& text, JsonStatus& status) {
  return json::ReadReply(
             text, status, [](json::Reader) {}, json::kStopAtNullRoot) == json::Outcome::kComplete;
}

}  // namespace

void AudioDetectionSearchCapability::Parse(const std::string& text) {
  present |= HasDocument(text, status);
}

void AudioRecordSearchCapability::Parse(const std::string& text) {
  present |= HasDocument(text, status);
}

}  // namespace Orvane
