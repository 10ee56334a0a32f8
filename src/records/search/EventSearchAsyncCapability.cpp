#include "Orvane/records/search/EventSearchAsyncCapability.h"

#include "core/JsonReader.h"

namespace Orvane {

void EventSearchAsyncCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader search = root["SearchDescription"];
    if (!search.IsPresent()) return;
    present = true;
    search.Read("maxResults", "@max", maxResults, json::kIfPresent)
        .Options("eventType", eventType, json::kSkipNull);
    search["CityManagement"].Options("subEventType", subEventType, json::kSkipNull);
    search["LeavePosition"].Options("mode", leavePositionMode, json::kSkipNull);
  });
}

void CityManagementCapability::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader search = root["SearchDescription"];
    search.Read("maxResultNumber", "@max", maxResultNumber)
        .Read("maxResults", "@max", maxResults)
        .Options("subEventType", subEventType);
    const json::Reader channels = search["channelID"];
    if (channels.Size() > 0) channels.Item(0).Read("@size", channelIDSize);
    present = true;
  });
}

}  // namespace Orvane
