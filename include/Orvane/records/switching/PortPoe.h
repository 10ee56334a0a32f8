#pragma once

// Power over Ethernet per switch port. The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The power that one port supplies.
struct ORVANE_API PortPoes {
  explicit PortPoes(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int ID = 0;
  bool enabled = false;
  float usePower = 0;
  std::string portName;
};

/// The power that each port of a switch supplies.
struct ORVANE_API PortPoeConfiguration {
  explicit PortPoeConfiguration(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<PortPoes> ports;
};

/// One port of a `PortPoeConfig`.
struct ORVANE_API PortPoesCfg {
  explicit PortPoesCfg(const std::string& /*ignored*/ = "") {}
  Json::Value Make() const;

  int id = 0;
  bool enabled = false;
};

/// A request to switch the power of ports on or off.
struct ORVANE_API PortPoeConfig {
  explicit PortPoeConfig(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  std::vector<PortPoesCfg> ports;
};

/// Whether one port supplies power.
struct ORVANE_API PortPoeInfo {
  explicit PortPoeInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  Json::Value Make() const;

  int id = 0;
  bool enabled = false;
};

/// Which ports of a switch supply power.
struct ORVANE_API PortPoeInfoList {
  explicit PortPoeInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<PortPoeInfo> PortPOEInfoList;
};

}  // namespace Orvane
