#include "Orvane/records/device/ManualPTDeicingCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void ManualPTDeicingCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) { root.Read("enabled", enabled); });
}

std::string ManualPTDeicingCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Write("enabled", enabled); });
}

}  // namespace Orvane
