#include "Orvane/records/switching/SwitchSlotInfolList.h"

#include <json/value.h>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadSlot(json::Reader item, SwitchSlotInfo& out) {
  item["SwitchSlotInfo"]
      .With(json::kIfPresent)
      .Read("slot", out.slot)
      .Read("slotType", out.slotType)
      .Read("bIsPresent", out.bIsPresent);
}

}  // namespace

void SwitchSlotInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadSlot, json::kStopAtNullRoot);
}

Json::Value SwitchSlotInfo::Make() const {
  return json::WriteValue([&](json::Writer item) {
    item["SwitchSlotInfo"]
        .Write("slot", slot)
        .Write("slotType", slotType)
        .Write("bIsPresent", bIsPresent);
  });
}

void SwitchSlotInfolList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("SwitchSlotInfoList", SwitchSlotInfoList, ReadSlot, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

std::string SwitchSlotInfolList::Make() const {
  // The key is not spelt as in replies, and devices may rely on that.
  return json::WriteDocument([&](json::Writer root) {
    root.Each("SwitchSlotInfolList", SwitchSlotInfoList, json::kOwnMake, json::kOmitEmpty);
  });
}

}  // namespace Orvane
