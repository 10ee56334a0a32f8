#include "Orvane/records/environment/MethaneDetectionCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void MethaneDetectionCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const auto noteGas = [&](json::Reader gas) {
      (gas.As<std::string>() == "VOCsGas" ? isSupportVOCsGas : isSupportOtherGas) = true;
    };
    root.NotePresent("RuleInfoCap", present);
    root["RuleInfoCap"]["gasDetectionType"].VisitEach("@opt", noteGas, json::kByIteration);
  });
}

}  // namespace Orvane
