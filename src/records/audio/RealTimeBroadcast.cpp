#include "Orvane/records/audio/RealTimeBroadcast.h"

#include <json/value.h>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadVolume(json::Reader output, VolumeOutCfg& out) {
  output.With(json::kIfPresent)
      .Read("audioVolume", out.audioVolume)
      .Read("audioID", out.audioID)
      .Read("volume", out.volume);
}

void ReadBroadcastTypes(json::Reader status, std::vector<int>& out) {
  status.Each("audioOutStatusList", "broadcastType", out);
}

}  // namespace

std::string RealTimeBroadcastTTS::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("TTSContent", TTSContent)
        .Write("command", command)
        .Write("audioLevel", audioLevel)
        .Write("TTSLanguageType", TTSLanguageType)
        .Write("voiceType", voiceType)
        .Write("audioVolume", audioVolume);
    if (audioOutID != 0) root["audioOutID"].Append().Assign(audioOutID);
  });
}

void VolumeOutCfg::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadVolume, json::kStopAtNullRoot);
}

Json::Value VolumeOutCfg::Make() const {
  return json::WriteValue([&](json::Writer output) {
    output.Write("audioID", audioID).Write("volume", volume).Write("audioVolume", audioVolume);
  });
}

void RealTimeBroadcastVolumeOutCfg::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("BroadcastAudioList", BroadcastAudioList, ReadVolume, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

std::string RealTimeBroadcastVolumeOutCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Each("BroadcastAudioList", BroadcastAudioList, json::kOwnMake, json::kOmitEmpty);
  });
}

void AduioOutStatus::Parse(const std::string& text) {
  json::ReadDocument(text, broadcastType, ReadBroadcastTypes, json::kStopAtNullRoot);
}

void SearchAduioOutStatus::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.VisitItems([&](json::Reader status) { ReadBroadcastTypes(status, broadcastType); });
      },
      json::kStopAtNullRoot);
}

std::string SearchAduioOutStatus::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Each("audioOutID", audioOutID, json::kOmitEmpty); });
}

}  // namespace Orvane
