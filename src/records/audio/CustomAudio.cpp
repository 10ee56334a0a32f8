#include "Orvane/records/audio/CustomAudio.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadLow32Bits(json::Reader number, int& out) {
  out = static_cast<int>(number.As<long long>());
}

void ReadAudio(json::Reader audio, CustomAudioInfo& out) {
  audio.Read("customAudioID", out.customAudioID)
      .With(json::kIfPresent)
      .Read("customAudioName", out.customAudioName)
      .Read("audioFileFormat", out.audioFileFormat)
      .Read("audioFileSize", out.audioFileSize, ReadLow32Bits);
}

void ReadChild(json::Reader child, AudioStatusInfo& out) {
  child.With(json::kIfPresent).Read("childDevID", out.childDevID).Read("status", out.status);
}

}  // namespace

std::string CustomAudioInfo::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["CustomAudioInfo"]
        .Write("customAudioName", customAudioName)
        .Write("filePathType", filePathType)
        .Write("audioFileFormat", audioFileFormat)
        .Write("audioFileSize", audioFileSize);
  });
}

void CustomAudioList::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("CustomAudioInfoList", customAudioInfoList, ReadAudio);
  });
}

void CustomAudioRes::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("customAudioID", customAudioID, json::kIfPresent);
  });
}

void AudioStatusRes::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("childList", childList, ReadChild, json::kIfArray);
  });
}

}  // namespace Orvane
