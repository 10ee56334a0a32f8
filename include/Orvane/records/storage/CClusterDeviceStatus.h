#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The state and the load of one member of a cluster.
struct ORVANE_API CDeviceStatus {
  explicit CDeviceStatus(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string ipVersion;
  std::string ipAddress;  ///< Of either version.
  std::string devType;
  std::string status;
  int cpu = 0;
  int memory = 0;
  int surplusInputBandwidth = 0;
  int surplusOutputBandwidth = 0;
  int storageCapacity = 0;
  int storageFreeSpace = 0;
  int maxIPCNum = 0;
  int currentIPCNum = 0;
  std::string offlineDescription;
};

/// One entry of a cluster's list of members.
struct ORVANE_API CDeviceStatusList {
  explicit CDeviceStatusList(xmlNode* first = nullptr) { Parse(first); }
  /// Reads the first element DevStatus at or after `first`.
  void Parse(xmlNode* first);

  bool present = false;  ///< Never set; see the flag of `devStatus`.
  CDeviceStatus devStatus;
};

/// The members of a cluster and the resources that it has to spare.
struct ORVANE_API CClusterDeviceStatus {
  explicit CClusterDeviceStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<CDeviceStatusList> devices;
  int totalIdleBandwidth = 0;
  int memory = 0;
  int surplusMemory = 0;
  int videoCycle = 0;
};

}  // namespace Orvane
