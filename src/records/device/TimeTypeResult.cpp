#include "Orvane/records/device/TimeTypeResult.h"

#include "core/JsonReader.h"

namespace Orvane {

void TimeTypeResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["TimeType"].Read("type", type, json::kIfPresent);
  });
}

}  // namespace Orvane
