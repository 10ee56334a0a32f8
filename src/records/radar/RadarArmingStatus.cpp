#include "Orvane/records/radar/RadarArmingStatus.h"

#include "core/JsonReader.h"

namespace Orvane {

void RadarArmingStatus::Parse(const std::string& text) {
  const auto readSubsystem = [&](json::Reader item) {
    item["SubSys"].Read("arming", arming, json::kIfPresent);
  };
  json::ReadReply(text, status, [&](json::Reader root) {
    root.VisitEach("SubSysList", readSubsystem, json::kIfArray);
  });
}

}  // namespace Orvane
