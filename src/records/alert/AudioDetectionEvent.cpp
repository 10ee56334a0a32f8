#include "Orvane/records/alert/AudioDetectionEvent.h"

#include "core/JsonReader.h"
#include "records/alert/EventHeader.h"

namespace Orvane {
namespace {

void ReadResource(json::Reader file, AudioDetectionFile& out) {
  file.With(json::kIfPresent)
      .Read("resourcesContentType", out.resourcesContentType)
      .Read("resourcesContent", out.resourcesContent);
}

void ReadInfo(json::Reader info, AudioDetectionInfo& out) {
  info.With(json::kIfPresent)
      .Read("UUID", out.uuid)
      .Read("audioID", out.audioID)
      .Read("audioName", out.audioName)
      .Read("matchLevel", out.matchLevel)
      .Read("sampleName", out.sampleName)
      .Read("audioFile", out.audioFile, ReadResource)
      .Read("SampleAudioFile", out.sampleAudioFile, ReadResource);
}

}  // namespace

void AudioDetectionEvent::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    ReadEventHeader(root, *this)
        .Read("deviceID", deviceID)
        .Read("AudioDetectionInfo", audioDetectionInfo, ReadInfo);
  });
}

}  // namespace Orvane
