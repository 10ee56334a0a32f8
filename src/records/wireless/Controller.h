#pragma once

// What the documents of wireless controllers and their access points share.

#include <string>

#include "core/JsonPaging.h"

namespace Orvane::controller {

/// A whole number that devices may send as a real of any size.
inline void ReadClamped(json::Reader number, int& out) { out = ClampToInt(number.As<double>()); }

inline constexpr auto kReadSecurity = [](json::Reader security, auto& out) {
  security.Read("securityMode", out.securityMode, json::kIfPresent);
};

/// The settings of a wireless network, whose `id` is a number in one record and a text in another.
inline constexpr auto kReadBss = [](json::Reader network, auto& out) {
  network.With(json::kIfPresent)
      .Read("id", out.id)
      .Read("mac", out.mac)
      .Read("freqBandFlag", out.freqBandFlag)
      .Read("ssidSwitch", out.ssidSwitch)
      .Read("ssid", out.ssid)
      .Read("wirelessNetworkMode", out.wirelessNetworkMode)
      .Read("hideSsid", out.hideSsid)
      .Read("clientIsolationSwitch", out.clientIsolationSwitch)
      .Read("ssidIsolationSwitch", out.ssidIsolationSwitch)
      .Read("maxClientNum", out.maxClientNum)
      .Read("wirelessSecurity", out.security, kReadSecurity);
};

/// The body of a search that has no conditions.
template <class Request>
std::string SearchBody(const Request& request) {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, request).Write("searchID", request.searchID);
  });
}

}  // namespace Orvane::controller
