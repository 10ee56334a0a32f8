#pragma once

#include <string>

#include "Orvane/records/models/SchemaNodes.h"

namespace Orvane::Ability::NetworkSecurityProtection::PortSecurity {

/// The port numbers that an entry may have.
struct ORVANE_API PortNo : IntegerSchema {
  using IntegerSchema::IntegerSchema;
};

/// The port names that an entry may have.
struct ORVANE_API PortName : TextSchema {
  using TextSchema::TextSchema;
};

/// The security levels that a port may have.
struct ORVANE_API SecurityLevel : ChoiceSchema {
  using ChoiceSchema::ChoiceSchema;
};

/// What the entry of a port may carry.
struct ORVANE_API PortSecurityListProperties : CBaseRetCapNode {
  explicit PortSecurityListProperties(cJSON* object = nullptr) { Parse(object); }

  PortNo portNo;
  PortName portName;
  SecurityLevel securityLevel;
  BoolCapNode enabled;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The description of one entry.
struct ORVANE_API PortSecurityListItems : CBaseRetCapNode {
  explicit PortSecurityListItems(cJSON* object = nullptr) { Parse(object); }

  std::string type;
  std::string title;
  PortSecurityListProperties properties;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The description of the list of entries.
struct ORVANE_API PortSecurityList : CBaseRetCapNode {
  explicit PortSecurityList(cJSON* object = nullptr) { Parse(object); }

  std::string type;
  std::string title;
  int minItems = 0;
  int maxItems = 0;
  PortSecurityListItems items;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The kinds of port security that a switch offers.
struct ORVANE_API PortSecurityType : ChoiceSchema {
  using ChoiceSchema::ChoiceSchema;
};

/// What the setting may carry.
struct ORVANE_API TypeDataProperties : CBaseRetCapNode {
  explicit TypeDataProperties(cJSON* object = nullptr) { Parse(object); }

  BoolCapNode enabled;
  PortSecurityType portSecurityType;
  PortSecurityList portSecurityList;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The schema of a switch's port-security setting.
struct ORVANE_API TypeData : SchemaRoot {
  explicit TypeData(cJSON* object = nullptr) { Parse(object); }

  TypeDataProperties properties;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The key that a value depends on, and the condition on that key.
struct ORVANE_API Dependency : CBaseRetCapNode {
  explicit Dependency(cJSON* object = nullptr) { Parse(object); }

  std::string dependKey;
  std::string condition;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::Ability::NetworkSecurityProtection::PortSecurity
