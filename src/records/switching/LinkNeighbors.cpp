#include "Orvane/records/switching/LinkNeighbors.h"

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

void ReadNeighbor(json::Reader link, LinkNeighbors& out) {
  link.Read("portId", out.portId)
      .Read("macAddress", out.macAddress)
      .Read("portName", out.portName)
      .Read("peerPortId", out.peerPortId)
      .Read("peerPortName", out.peerPortName)
      .Read("peerMac", out.peerMac);
}

}  // namespace

void LinkNeighborsSearchCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader limits = root["LinkNeighborsSearchCap"];
    if (limits.IsPresent()) limits.Read("maxMatchResults", maxMatchResults);
  });
}

std::string LinkNeighborsSearchCond::Make() const {
  return json::MatchRequest("LinkNeighborsSearchCond", *this);
}

void LinkNeighbors::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadNeighbor, json::kStopAtNullRoot);
}

void LinkNeighborsList::Parse(const Json::Value& value) {
  json::ReadValue(
      value, [&](json::Reader list) { list.Items(neighborList, json::kOwnParse); },
      json::kStopAtNullRoot);
}

void LinkNeighborsSearchRes::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader page = root["LinkNeighborsSearchRes"];
    if (!page.IsPresent()) return;
    page.Read("searchID", searchID).Read("responseStatus", responseStatus);
    json::ReadPageCounts(page, *this).Read("LinkNeighborsList", linkNeighborsList, json::kOwnParse);
  });
}

}  // namespace Orvane
