#include "Orvane/records/search/FireEscapeDetectionCapability.h"

#include "core/JsonReader.h"

namespace Orvane {

void FireEscapeDetectionCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SearchDescription"]
        .With(json::kIfPresent)
        .Range("maxResultNumber", maxResultNumberMin, maxResultNumberMax)
        .Read("maxResultNumber", "@def", maxResultNumberDef)
        .Each("channelID", "@size", channelIDSize);
  });
}

void TakingElevatorDetectionCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SearchDescription"]
        .With(json::kIfPresent)
        .Range("maxResultNumber", maxResultNumberMin, maxResultNumberMax)
        .Each("channelID", "@size", channelIDSize);
  });
}

}  // namespace Orvane
