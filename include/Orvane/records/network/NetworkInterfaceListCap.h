#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// Whether a network interface can be a wireless one.
struct ORVANE_API WirelessCap {
  explicit WirelessCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool enabled = false;
};

/// What one network interface can be.
struct ORVANE_API NetworkInterfaceCap {
  explicit NetworkInterfaceCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string id;
  WirelessCap wireless;
};

/// What each network interface of a device can be.
struct ORVANE_API NetworkInterfaceListCap {
  explicit NetworkInterfaceListCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool getNetworkInterfaceListAbility(NetworkInterfaceListCap& out, unsigned int& error,
                                             int userId);

  bool present = false;  ///< Whether any interface was read.
  std::vector<NetworkInterfaceCap> interfaces;
};

}  // namespace Orvane
