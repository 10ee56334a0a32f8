#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// A terminal that is attached by wire or by radio.
struct ORVANE_API TerminalInfoWR {
  explicit TerminalInfoWR(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  Json::Value Make() const;

  std::string deviceIp;
  std::string deviceMac;
  std::string deviceBrandLogo;
  std::string deviceType;
  std::string deviceName;
  std::string onlineStatus;
  std::string accessMode;
  std::string deviceAccessTime;
  double uPlinkCommunicationRate = 0;
  double downlinkCommunicationRate = 0;
};

/// The terminals that are attached to a network device.
struct ORVANE_API TerminalInfoList {
  explicit TerminalInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<TerminalInfoWR> DeviceInfoList;
};

}  // namespace Orvane
