#include "Orvane/records/models/WiFi.h"

#include <cjson/cJSON.h>

#include "core/Members.h"

namespace Orvane::WIFIMgr {
namespace {

template <class Entry>
cJSON* WriteArray(const std::vector<Entry>& list) {
  cJSON* array = cJSON_CreateArray();
  if (array == nullptr) return nullptr;
  for (const Entry& entry : list) cJSON_AddItemToArray(array, entry.CJSONPtr());
  return array;
}

}  // namespace
}  // namespace Orvane::WIFIMgr

namespace Orvane::WIFIMgr::GetWiFiTransmissionStatusList {

void NetworkCardIDData::ListMembers(protocol::Members& members) {
  members.Add("networkCardID", networkCardID);
}

void WiFiTransmissionStatus::ListMembers(protocol::Members& members) {
  members.Add("ID", id)
      .Add("MAC", mac)
      .Add("ipAddress", ipAddress)
      .Add("signalIntensity", signalIntensity)
      .Add("noise", noise)
      .Add("sendRate", sendRate)
      .Add("receptionRate", receptionRate)
      .Add("realTimeSendRate", realTimeSendRate)
      .Add("realTimeRecvRate", realTimeRecvRate)
      .Add("linkHoldTime", linkHoldTime)
      .Add("distance", distance);
}

void WiFiTransmissionStatusList::Parse(cJSON* array) { protocol::Members::ReadArray(array, links); }

cJSON* WiFiTransmissionStatusList::CJSONPtr() const { return WriteArray(links); }

}  // namespace Orvane::WIFIMgr::GetWiFiTransmissionStatusList

namespace Orvane::WIFIMgr::WirelessConfigList {

void WPA::ListMembers(protocol::Members& members) {
  members.Add("algorithmType", algorithmType)
      .Add("sharedKey", sharedKey)
      .Add("wpaKeyLength", wpaKeyLength);
}

void WirelessSecurity::ListMembers(protocol::Members& members) {
  members.Add("securityMode", securityMode).Add("WPA", wpa);
}

void ChannelConfig::ListMembers(protocol::Members& members) {
  members.Add("countryID", countryID).Add("bandwidth", bandwidth).Add("channel", channel);
}

void WirelessConfig::ListMembers(protocol::Members& members) {
  members.Add("ID", id)
      .Add("enabled", enabled)
      .Add("workScene", workScene)
      .Add("wirelessStandardType", wirelessStandardType)
      .Add("SSID", ssid)
      .Add("securityMode", securityMode)
      .Add("wirelessSecurity", wirelessSecurity)
      .Add("password", password)
      .Add("band", band)
      .Add("wirelessChannel", wirelessChannel)
      .Add("channelConfig", channelConfig)
      .Add("baseNoise", baseNoise);
}

void WirelessConfigListData::Parse(cJSON* array) { protocol::Members::ReadArray(array, configs); }

cJSON* WirelessConfigListData::CJSONPtr() const { return WriteArray(configs); }

}  // namespace Orvane::WIFIMgr::WirelessConfigList
