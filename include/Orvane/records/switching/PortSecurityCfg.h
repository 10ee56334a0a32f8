#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The security setting of one switch port.
struct ORVANE_API PortSecurity {
  explicit PortSecurity(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);
  Json::Value Make() const;

  int portNo = 0;
  std::string portName;
  std::string securityLevel;
  bool enabled = false;
};

/// The port security of a switch.
struct ORVANE_API PortSecurityCfg {
  explicit PortSecurityCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  bool enabled = false;
  std::string portSecurityType;
  std::vector<PortSecurity> PortSecurityList;
};

}  // namespace Orvane
