#include "Orvane/records/face/ManualFaceSnapCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {

void ManualFaceSnapCfg::Parse(const std::string& text) {
  json::ReadReply(text, status,
                  [&](json::Reader root) { root["ManualFaceSnap"].Read("enabled", enabled); });
}

std::string ManualFaceSnapCfg::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["ManualFaceSnap"].Write("enabled", enabled); });
}

}  // namespace Orvane
