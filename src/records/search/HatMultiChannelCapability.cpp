#include "Orvane/records/search/HatMultiChannelCapability.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadLibraryId(json::Reader library, std::string& id) { library.Read("FDID", id); }

}  // namespace

void HatMultiChannelCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SearchDescription"]
        .With(json::kIfPresent)
        .Range("maxResultNumber", maxResultNumberMin, maxResultNumberMax)
        .Options("faceContrastResult", faceContrastResult, json::kSkipMistyped)
        .Range("name", nameMin, nameMax)
        .Each("FDLibList", "FDLib", FDID, ReadLibraryId)
        .Each("channelID", "@size", channelIDSize)
        .Options("status", statusOptions, json::kSkipMistyped)
        .Options("certificateType", certificateType, json::kSkipMistyped)
        .Range("certificateNumber", certificateNumberMin, certificateNumberMax);
  });
}

}  // namespace Orvane
