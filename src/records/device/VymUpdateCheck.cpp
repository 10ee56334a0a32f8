#include "Orvane/records/device/VymUpdateCheck.h"

#include "core/JsonReader.h"

namespace Orvane {

void VymUpdateCheck::Parse(const std::string& text) {
  const auto readData = [&](json::Reader data) {
    data.Read("productAddress", productAddress).Read("picUrl", picUrl);
  };
  json::ReadDocument(text,
                     [&](json::Reader root) { root.Inside("data", readData, json::kIfPresent); });
}

}  // namespace Orvane
