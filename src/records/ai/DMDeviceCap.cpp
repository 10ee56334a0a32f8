#include "Orvane/records/ai/DMDeviceCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void DMDeviceCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader flag = root["isSupportAIOpenPlatform"];
    if (flag.IsPresent()) isSupportAIOpenPlatform = flag.As<bool>();
  });
}

void DMPicAnalysisCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Read("TaskInfoCap", "maxPictureNum", maxPictureNum, json::kIfPresent);
  });
}

}  // namespace Orvane
