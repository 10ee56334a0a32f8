#include "Orvane/records/switching/FiberConvertSlotList.h"

#include "core/JsonReader.h"

namespace Orvane {

void RecvCardInfo::Parse(const Json::Value& value) {
  const auto read = [&](json::Reader card) {
    card.Read("ipV4Address", ipV4Address).Read("seq", seq);
  };
  json::ReadValue(value, read, json::kStopAtNullRoot);
}

void SendCardInfo::Parse(const Json::Value& value) {
  const auto read = [&](json::Reader card) {
    card.Read("ipV4Address", ipV4Address).Read("seq", seq).Read("name", name);
  };
  json::ReadValue(value, read, json::kStopAtNullRoot);
}

void FiberConvertSlot::Parse(const Json::Value& value) {
  const auto read = [&](json::Reader slot) {
    slot.Read("id", id)
        .Read("RecvCardInfo", recvCardInfo, json::kOwnParse)
        .Read("SendCardInfo", sendCardInfo, json::kOwnParse);
  };
  json::ReadValue(value, read, json::kStopAtNullRoot);
}

void FiberConvertSlotList::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("FiberConvertSlotList", "FiberConvertSlot", slotList, json::kOwnParse);
  });
}

}  // namespace Orvane
