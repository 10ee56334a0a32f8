#pragma once

#include <string>

#include "Orvane/records/device/DeviceStatus.h"
#include "Orvane/records/switching/PPPoEStatusList.h"
#include "Orvane/records/switching/PortBasicList.h"
#include "Orvane/records/switching/PortRateList.h"
#include "Orvane/records/switching/SwitchesBasicInfo.h"
#include "Orvane/records/wireless/Wireless.h"

namespace Orvane {

/// Reads and sets the parameters of managed switches and network interfaces.
///
/// Each operation is true once the device has accepted the request; the reason for a failure goes
/// to the callbacks of `ParseXmlHelper::SDKInterfaceManager`. A fetch does not reset `out`, so its
/// lists grow and a field that the reply lacks keeps its value.
class ORVANE_API ParamInterface {
 public:
  static bool getSwitchDeviceStatus(unsigned int userId, DeviceStatus& out);

  static bool getSwitchPortBasicList(unsigned int userId, PortBasicList& out);
  static bool getSwitchPortBasicOne(unsigned int userId, unsigned int port, PortBasic& out);

  static bool getSwitchPortRateList(unsigned int userId, PortRateList& out);
  static bool getSwitchPortRateOne(unsigned int userId, unsigned int port, PortRate& out);
  static bool putSwitchPortRateOne(unsigned int userId, unsigned int port, const PortRate& rate);

  static bool getSwitchesBasicInfo(unsigned int userId, SwitchesBasicInfo& out);
  static bool setSwitchesBasicInfo(unsigned int userId, const SwitchesBasicInfo& info);
  static bool getSwitchesBasicInfoOnePort(unsigned int userId, unsigned int port, PortInfo& out);

  /// Clears the traffic counters of all ports.
  static bool setSwitchesPortSumClear(unsigned int userId);
  static bool setSwitchesPortSumClearOne(unsigned int userId, unsigned int port);

  static bool getNetworkPortWirelessInfo(unsigned int userId, std::string interfaceId,
                                         Wireless& out);
  /// Sends the request without a body.
  static bool setNetworkPortWirelessInfo(unsigned int userId, std::string interfaceId);

  static bool getPPPoEStatusList(unsigned int userId, PPPoEStatusList& out);
};

}  // namespace Orvane
