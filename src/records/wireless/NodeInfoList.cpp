#include "Orvane/records/wireless/NodeInfoList.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadAssociate(json::Reader device, assocInfo& out) {
  device.With(json::kIfPresent)
      .Read("assocSn", out.assocSn)
      .Read("wl2gRssi", out.wl2gRssi)
      .Read("wl5gRssi", out.wl5gRssi)
      .Read("wired", out.wired);
}

void ReadNode(json::Reader item, NodeInfo& out) {
  item["NodeInfo"]
      .With(json::kIfPresent)
      .Read("serialNumber", out.serialNumber)
      .Read("role", out.role)
      .Read("onlineStatus", out.onlineStatus)
      .Read("location", out.location)
      .Read("led", out.led)
      .Read("mode", out.mode)
      .Read("fwVersion", out.fwVersion)
      .Read("ipAddress", out.ipAddress)
      .Read("ethAddressL", out.ethAddressL)
      .Read("ethAddressR", out.ethAddressR)
      .Read("bssidNband", out.bssidNband)
      .Read("bssidAband", out.bssidAband)
      .Each("assocList", out.assocList, ReadAssociate, json::kKeepFailed);
}

}  // namespace

void assocInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadAssociate, json::kStopAtNullRoot);
}

void NodeInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadNode, json::kStopAtNullRoot);
}

void NodeInfoList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) { root.Each("NodeInfoList", nodeList, ReadNode, json::kKeepFailed); },
      json::kStopAtNullRoot);
}

}  // namespace Orvane
