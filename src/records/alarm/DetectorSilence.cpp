#include "Orvane/records/alarm/DetectorSilence.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadChannel(json::Reader channel, ChannelDetectorCap& out) {
  channel.Read("ChannelID", out.channelID)
      .Range("id", out.idMin, out.idMax)
      .Read("cmd", "@opt", out.cmdOpt);
}

const char* CommandWord(int command) {
  constexpr const char* kWords[] = {"stop", "reset", "soundLightTrigger"};
  return command >= 0 && command < std::ssize(kWords) ? kWords[command] : "";
}

}  // namespace

void DetectorSilenceCap::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    present = true;
    root["DetectorAlarmCap"]
        .Range("id", idMin, idMax)
        .Read("cmd", "@opt", cmdOpt)
        .Each("ChannelDetectorCapList", channels, ReadChannel);
  });
}

std::string DetectorSilence::Make() const {
  return json::WriteDocument([&](json::Writer root) { root["DetectorAlarm"].Write("cmd", cmd); });
}

std::string AlarmControlConfig::make() const { return DetectorSilence{CommandWord(cmd)}.Make(); }

}  // namespace Orvane
