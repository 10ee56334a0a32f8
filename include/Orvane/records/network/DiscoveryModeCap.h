#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The modes of the protocols by which a device can be found on the network.
struct ORVANE_API DiscoveryModeCap {
  explicit DiscoveryModeCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool getDiscoveryModeAbility(DiscoveryModeCap& out, unsigned int& error, int userId);

  bool present = false;
  OptElement<std::string> onvifDiscoveryMode;
  OptElement<std::string> qzDiscoveryMode;
  OptElement<std::string> pcapMode;
  OptElement<std::string> wemb;  ///< The device search protocol.
};

}  // namespace Orvane
