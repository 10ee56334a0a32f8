#include "Orvane/records/audio/CAudioDectionCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void CAudioDectionCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    // A reply may wrap the flag, which a request never does.
    const json::Reader wrapped = root["ManualFaceSnap"]["enabled"];
    enabled = (wrapped.IsPresent() ? wrapped : root["enabled"]).As<bool>();
  });
}

std::string CAudioDectionCfg::Make(bool enable) const {
  return json::WriteDocument([&](json::Writer root) { root.Write("enabled", enable); });
}

}  // namespace Orvane
