#include "Orvane/records/audio/AudioLibrary.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadLibrary(json::Reader library, AudioLibBaseCfg& out) {
  library.Read("audioLibID", out.audioLibID).Read("audioLibName", out.audioLibName);
}

}  // namespace

std::string AudioImportAudioLibData::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["SourceData"].Write("audioUrl", audioUrl);
    root["DestinationData"]
        .Write("audioLibID", audioLibID)
        .Write("audioID", audioID)
        .Write("sampleName", sampleName)
        .Write("audioType", audioType);
  });
}

void AudioImportAudioLibResult::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Read("audioSampleID", audioSampleID, json::kIfPresent);
  });
}

void AudioLibBaseConfig::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("AudioLibBaseCfgList", audioLibBaseCfgList, ReadLibrary);
  });
}

}  // namespace Orvane
