#include "Orvane/records/switching/FiberConvertCap.h"

#include "core/JsonReader.h"

namespace Orvane {

void FiberConvertCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root["FiberConvertCap"].Read("isSupportCrateSlotStatus", isSupportCrateSlotStatus);
  });
}

}  // namespace Orvane
