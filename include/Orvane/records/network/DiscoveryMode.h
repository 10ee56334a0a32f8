#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The mode of each protocol by which a device can be found on the network.
struct ORVANE_API DiscoveryMode {
  explicit DiscoveryMode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// A new element, which the caller owns.
  xmlNode* CreateXmlNodePtr() const;
  std::string createString() const;

  bool present = false;
  std::string ONVIFDiscoveryMode;
  std::string KORVADiscoveryMode;
  std::string PcapMode;
  std::string Wemb;
};

}  // namespace Orvane
