#include "Orvane/records/environment/MethaneDetectionCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void MethaneDetectionCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const auto noteGas = [&](json::Reader gas) {
      (gas.As<std::string>() == "VOCsGas" ? isSupportVOCsGas : isSupportOtherGas) = true;
    };
    const json::Reader rule = root["RuleInfoCap"];
    if (!rule.IsPresent()) return;
    present = true;
    const json::Reader gas = rule["gasDetectionType"];
    if (gas["@opt"].IsPresent()) gas.VisitEach("@opt", noteGas, json::kByIteration);
  });
}

}  // namespace Orvane
