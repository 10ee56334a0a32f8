#include "Orvane/records/radar/AlarmOutputCfg.h"

#include "core/JsonWriter.h"

namespace Orvane {

std::string AlarmOutputCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["OutputsCtrl"]
        .Write("switch", switchState)
        .WriteIf(List.empty(), "id", id)
        .Each("List", "id", List, json::kOmitEmpty);
  });
}

}  // namespace Orvane
