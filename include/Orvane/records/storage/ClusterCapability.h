#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// What a device can do in a cluster, and its limits there.
struct ORVANE_API ClusterCapability {
  explicit ClusterCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetClusterCap(ClusterCapability& out, unsigned int& error, int userId);

  bool present = false;
  bool isSupportModeSwitch = false;
  bool isSupportCreation = false;
  bool isSupportAddition = false;
  bool isSupportDeletion = false;
  int maxSlaveNumber = 0;
  int maxChannelNumber = 0;
  int maxBandwidth = 0;
  bool isSupportDeviceConfig = false;
  bool isSupportStatus = false;
};

}  // namespace Orvane
