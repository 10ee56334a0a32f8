#include "Orvane/records/alert/AlcoholDetectionEvent.h"

#include "core/JsonReader.h"
#include "records/alert/EventHeader.h"

namespace Orvane {
namespace {

void ReadConcentration(json::Reader info, concentrationInfo& out) {
  info.With(json::kIfPresent)
      .Read("concentrationUnitType", out.concentrationUnitType)
      .Read("concentrationValue", out.concentrationValue, json::kAsDouble);
}

}  // namespace

void AlcoholDetectionEvent::Parse(const std::string& text) {
  const auto readTest = [&](json::Reader test) {
    test.Read("result", AlcoholDetection.result)
        .Read("concentrationInfo", AlcoholDetection.concentrationInfo, ReadConcentration)
        .Read("remoteCheck", remoteCheck)
        .Read("remoteCheckResult", remoteCheckResult);
  };
  json::ReadDocument(text, [&](json::Reader root) {
    ReadEventHeader(root, *this).Inside("AlcoholDetectionEvent", readTest);
  });
}

}  // namespace Orvane
