#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// One sound pickup.
struct ORVANE_API CPickupAudioChannelNode {
  explicit CPickupAudioChannelNode(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int auidoID = -1;  ///< Devices spell it so.
  std::string name;
  bool enabled = false;
  int boundVideoChannelID = -1;
  bool onlineStatus = false;
};

/// The sound pickups of a device.
struct ORVANE_API CPickupAudioChannels {
  explicit CPickupAudioChannels(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<CPickupAudioChannelNode> audioChannelList;
};

}  // namespace Orvane
