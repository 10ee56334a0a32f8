#pragma once

#include "Orvane/records/storage/CClusterDeviceStatus.h"

namespace Orvane {

/// Asks a cluster of storage devices how it is doing.
class ORVANE_API ClusterDeviceStatusGet {
 public:
  static bool GetClusterDeviceStatus(CClusterDeviceStatus& out, unsigned int& error, int userId);
};

}  // namespace Orvane
