#pragma once

#include <string>

#include "Orvane/core/Model.h"

namespace Orvane::NetworkSecurityProtection::PortSecurityZolt {

/// Whether port security is on, and its kind.
struct ORVANE_API EnabledData : protocol::Model {
  explicit EnabledData(cJSON* object = nullptr) { Parse(object); }

  bool enabled = false;
  std::string portSecurityType;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The security setting of one port.
struct ORVANE_API PortSecurityInfo : protocol::Model {
  explicit PortSecurityInfo(cJSON* object = nullptr) { Parse(object); }

  int portNo = 0;
  std::string portName;
  std::string securityLevel;
  bool enabled = false;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::NetworkSecurityProtection::PortSecurityZolt
