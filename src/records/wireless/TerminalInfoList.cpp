#include "Orvane/records/wireless/TerminalInfoList.h"

#include <json/value.h>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadTerminal(json::Reader item, TerminalInfoWR& out) {
  item["DeviceInfo"]
      .With(json::kIfPresent)
      .Read("deviceIp", out.deviceIp)
      .Read("deviceMac", out.deviceMac)
      .Read("deviceBrandLogo", out.deviceBrandLogo)
      .Read("deviceType", out.deviceType)
      .Read("deviceName", out.deviceName)
      .Read("onlineStatus", out.onlineStatus)
      .Read("accessMode", out.accessMode)
      .Read("deviceAccessTime", out.deviceAccessTime)
      .Read("uPlinkCommunicationRate", out.uPlinkCommunicationRate)
      .Read("downlinkCommunicationRate", out.downlinkCommunicationRate);
}

}  // namespace

void TerminalInfoWR::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadTerminal, json::kStopAtNullRoot);
}

Json::Value TerminalInfoWR::Make() const {
  return json::WriteValue([&](json::Writer item) {
    item["DeviceInfo"]
        .Write("deviceIp", deviceIp)
        .Write("deviceMac", deviceMac)
        .Write("deviceBrandLogo", deviceBrandLogo)
        .Write("deviceType", deviceType)
        .Write("deviceName", deviceName)
        .Write("onlineStatus", onlineStatus)
        .Write("accessMode", accessMode)
        .Write("deviceAccessTime", deviceAccessTime)
        .Write("uPlinkCommunicationRate", uPlinkCommunicationRate)
        .Write("downlinkCommunicationRate", downlinkCommunicationRate);
  });
}

void TerminalInfoList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("DeviceInfoList", DeviceInfoList, ReadTerminal, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

std::string TerminalInfoList::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Each("DeviceInfoList", DeviceInfoList, json::kOwnMake, json::kOmitEmpty);
  });
}

}  // namespace Orvane
