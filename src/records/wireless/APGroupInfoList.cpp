#include "Orvane/records/wireless/APGroupInfoList.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadAccessPoint(json::Reader point, APInfo& out) {
  point.With(json::kIfPresent)
      .Read("deviceName", out.deviceName)
      .Read("model", out.model)
      .Read("serialNumber", out.serialNumber)
      .Read("macAddress", out.macAddress);
}

void ReadGroup(json::Reader group, APGroupInfo& out) {
  group.With(json::kIfPresent)
      .Read("APGroupName", out.APGroupName)
      .Each("APList", out.APList, ReadAccessPoint, json::kKeepFailed);
}

}  // namespace

void APInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadAccessPoint, json::kStopAtNullRoot);
}

void APGroupInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadGroup, json::kStopAtNullRoot);
}

void APGroupInfoList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("APGroupList", APGroupList, ReadGroup, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

}  // namespace Orvane
