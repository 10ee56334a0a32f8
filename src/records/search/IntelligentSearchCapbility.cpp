#include "Orvane/records/search/IntelligentSearchCapbility.h"

#include "core/JsonReader.h"

namespace Orvane {

void IntelligentSearchCapbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    isSupportVehicle = root["targetType"].As<std::string>().find("vehicle") != std::string::npos;
    root.With(json::kIfPresent)
        .Read("plateType", plateType)
        .Read("vehicleColor", vehicleColor)
        .Read("plateColor", plateColor)
        .Read("vehicleType", vehicleType);
  });
}

void AnalysisVehicleImageCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader target = root["vehicleRecognitionTarget"];
    if (target.IsPresent()) {
      target.Read("isSupportVehicleAsyncSearch", isSupportVehicleAsyncSearch, json::kIfPresent);
    }
  });
}

}  // namespace Orvane
