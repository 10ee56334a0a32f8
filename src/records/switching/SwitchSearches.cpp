#include "Orvane/records/switching/SwitchSearches.h"

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

/// A list whose items each hold their record under `key`.
template <class Record>
void ReadWrappedItems(const Json::Value& value, const char* key, std::vector<Record>& out) {
  json::ReadValue(value, [&](json::Reader list) {
    list.Items(out, [&](json::Reader item, Record& record) { record.Parse(item[key].Value()); });
  });
}

}  // namespace

void MacAddress::Parse(const Json::Value& value) {
  json::ReadValue(
      value,
      [&](json::Reader port) {
        port.Read("portNo", portNo)
            .Read("portName", portName)
            .Each("macAddressList", macAddressList);
      },
      json::kStopAtNullRoot);
}

void MacAddresses::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader list) { list.Items(items, json::kOwnParse); });
}

std::string SwitchMacAddressSearchCond::Make() const {
  return json::MatchRequest("MacAddressSearchCond", *this);
}

void SwitchMacAddressSearchResult::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    json::Reader page = root["MacAddressSearchRes"];
    if (!page.IsPresent()) page = root["MACAddressSearchRes"];
    if (!page.IsPresent()) return;
    json::ReadMatchPage(page, *this).Read("MacAddresses", macAddresses, json::kOwnParse);
  });
}

void PortMac::Parse(const Json::Value& value) {
  json::ReadValue(
      value,
      [&](json::Reader device) {
        device.Read("mac", mac)
            .Read("seq", seq)
            .Read("ipAddress", ipAddress)
            .Read("devWembType", devWembType);
      },
      json::kStopAtNullRoot);
}

void PortMacList::Parse(const Json::Value& value) { ReadWrappedItems(value, "PortMac", items); }

void SwitchTopology::Parse(const Json::Value& value) {
  json::ReadValue(
      value,
      [&](json::Reader port) {
        port.Read("id", id).Read("PortMacList", portMacList, json::kOwnParse);
      },
      json::kStopAtNullRoot);
}

void SwitchTopologyListData::Parse(const Json::Value& value) {
  ReadWrappedItems(value, "SwitchTopology", items);
}

void SwitchTopologySearchCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader limits = root["SwitchTopologySearchCap"];
    if (limits.IsPresent()) limits.Read("maxMatchResults", maxMatchResults);
  });
}

std::string SwitchTopologySearchCond::Make() const {
  return json::MatchRequest("SwitchTopologySearchCond", *this);
}

void SwitchTopologySearchResult::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    const json::Reader page = root["SwitchTopologySearchRes"];
    if (!page.IsPresent()) return;
    json::ReadMatchPage(page, *this)
        .Read("SwitchTopologyList", switchTopologyList, json::kOwnParse);
  });
}

}  // namespace Orvane
