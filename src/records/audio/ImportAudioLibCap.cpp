#include "Orvane/records/audio/ImportAudioLibCap.h"

#include "core/JsonCapabilities.h"
#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadSource(json::Reader source, ImportAudioLibSourceData& out) {
  source.Read("UUID", out.UUID, json::ReadMinMax, json::kKeepFailed);
}

void ReadDestination(json::Reader destination, ImportAudioLibDestinationData& out) {
  destination.Read("audioLibID", out.audioLibID, json::ReadMinMax, json::kKeepFailed)
      .Read("audioSampleID", out.audioSampleID, json::ReadMinMax, json::kKeepFailed)
      .Read("audioID", out.audioID, json::ReadMinMax, json::kKeepFailed)
      .Read("sampleName", out.sampleName, json::ReadMinMax, json::kKeepFailed)
      .Options("sampleType", out.sampleType, json::kByIteration);
}

}  // namespace

void ImportAudioLibCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("SourceData", SourceData, ReadSource)
        .Read("DestinationData", DestinationData, ReadDestination);
    present = true;
  });
}

}  // namespace Orvane
