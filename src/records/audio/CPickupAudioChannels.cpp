#include "Orvane/records/audio/CPickupAudioChannels.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadChannel(json::Reader channel, CPickupAudioChannelNode& out) {
  channel.With(json::kIfPresent)
      .Read("auidoID", out.auidoID)
      .Read("name", out.name)
      .Read("enabled", out.enabled)
      .Read("boundVideoChannelID", out.boundVideoChannelID)
      .Read("channelStatus", "onlineStatus", out.onlineStatus);
}

}  // namespace

void CPickupAudioChannelNode::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadChannel, json::kStopAtNullRoot);
}

void CPickupAudioChannels::Parse(const std::string& text) {
  json::ReadReply(
      text, status,
      [&](json::Reader root) {
        root.Each("audioChannelList", audioChannelList, ReadChannel, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

}  // namespace Orvane
