#include "Orvane/records/audio/AudioDetectionSearchCapability.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

/// Reads the status, and tells whether the text is any JSON but null.
bool HasDocument(const std::string& text, JsonStatus& status, Where where) {
  return json::ReadReply(
             text, status, [](json::Reader) {}, json::kStopAtNullRoot, where) ==
         json::Outcome::kComplete;
}

}  // namespace

void AudioDetectionSearchCapability::Parse(const std::string& text) {
  present |= HasDocument(text, status, Where::current());
}

void AudioRecordSearchCapability::Parse(const std::string& text) {
  present |= HasDocument(text, status, Where::current());
}

}  // namespace Orvane
