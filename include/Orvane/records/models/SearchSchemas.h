#pragma once

// What a switch accepts in the requests of its paged searches.

#include "Orvane/records/models/SchemaNodes.h"

namespace Orvane::Ability::LLDPMange::SearchLLDPNeighbor {

/// What the request may carry.
struct ORVANE_API Properties : CBaseRetCapNode {
  explicit Properties(cJSON* object = nullptr) { Parse(object); }

  IntCapNode searchID;  ///< Described as an integer, although a request carries a text.
  IntCapNode searchResultPosition;
  IntCapNode maxResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The schema of a search for LLDP neighbours.
struct ORVANE_API TypeData : RequestSchemaRoot {
  explicit TypeData(cJSON* object = nullptr) { Parse(object); }

  Properties properties;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::Ability::LLDPMange::SearchLLDPNeighbor

namespace Orvane::Ability::POE::SearchPortPoeInfo {

/// The identifiers that a search may have.
struct ORVANE_API SearchID : DescribedTextSchema {
  using DescribedTextSchema::DescribedTextSchema;
};

/// The positions at which a page may start.
struct ORVANE_API SearchResultPosition : DescribedIntegerSchema {
  using DescribedIntegerSchema::DescribedIntegerSchema;
};

/// The sizes that a page may have.
struct ORVANE_API MaxResults : DescribedIntegerSchema {
  using DescribedIntegerSchema::DescribedIntegerSchema;
};

/// What the request may carry.
struct ORVANE_API Properties : CBaseRetCapNode {
  explicit Properties(cJSON* object = nullptr) { Parse(object); }

  SearchID searchID;
  SearchResultPosition searchResultPosition;
  MaxResults maxResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The schema of a search for the PoE state of ports.
struct ORVANE_API TypeData : RequestSchemaRoot {
  explicit TypeData(cJSON* object = nullptr) { Parse(object); }

  Properties properties;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::Ability::POE::SearchPortPoeInfo

namespace Orvane::Ability::PortMgr::SearchPortStatistics {

/// The identifiers that a search may have.
struct ORVANE_API SearchID : DescribedTextSchema {
  using DescribedTextSchema::DescribedTextSchema;
};

/// The positions at which a page may start.
struct ORVANE_API SearchResultPosition : DescribedIntegerSchema {
  using DescribedIntegerSchema::DescribedIntegerSchema;
};

/// The sizes that a page may have.
struct ORVANE_API MaxResults : DescribedIntegerSchema {
  using DescribedIntegerSchema::DescribedIntegerSchema;
};

/// The port numbers that may be asked about.
struct ORVANE_API PortID : IntegerSchema {
  using IntegerSchema::IntegerSchema;
};

/// The port names that may be asked about.
struct ORVANE_API PortName : TextSchema {
  using TextSchema::TextSchema;
};

/// What the request may carry.
struct ORVANE_API Properties : CBaseRetCapNode {
  explicit Properties(cJSON* object = nullptr) { Parse(object); }

  SearchID searchID;
  SearchResultPosition searchResultPosition;
  MaxResults maxResults;
  PortID portID;
  PortName portName;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The schema of a search for port statistics.
struct ORVANE_API TypeData : RequestSchemaRoot {
  explicit TypeData(cJSON* object = nullptr) { Parse(object); }

  Properties properties;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::Ability::PortMgr::SearchPortStatistics
