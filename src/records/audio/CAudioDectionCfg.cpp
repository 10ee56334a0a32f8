#include "Orvane/records/audio/CAudioDectionCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void CAudioDectionCfg::Parse(const std::string& text) {
  // A reply wraps the flag, which a request never does; an unwrapped flag counts as false.
  json::ReadReply(text, status,
                  [&](json::Reader root) { root["ManualFaceSnap"].Read("enabled", enabled); });
}

std::string CAudioDectionCfg::Make(bool enable) const {
  return json::WriteDocument([&](json::Writer root) { root.Write("enabled", enable); });
}

}  // namespace Orvane
