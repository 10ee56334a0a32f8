#pragma once

// The shapes that capability schemas are made of. They hold a description as the device sent it and
// check nothing against it. Of these nodes only a root ever becomes capable.

#include <string>
#include <vector>

#include "Orvane/records/models/CapNodes.h"

namespace Orvane::Ability {

/// The top of a schema. It is capable once it has been given an object, even an empty one.
struct ORVANE_API SchemaRoot : CBaseRetCapNode {
  void Parse(cJSON* object) override;

  std::string type;
  std::string title;

 protected:
  void ListMembers(protocol::Members& members) override;
};

/// The top of the schema of a request.
struct ORVANE_API RequestSchemaRoot : SchemaRoot {
  bool additionalProperties = false;  ///< Whether properties that are not listed are accepted.
  std::vector<std::string> required;  ///< The properties that a request must give.

 protected:
  void ListMembers(protocol::Members& members) override;
};

/// A property that is an integer within bounds.
struct ORVANE_API IntegerSchema : CBaseRetCapNode {
  explicit IntegerSchema(cJSON* object = nullptr) { Parse(object); }

  int defaultValue = 0;
  int maximum = 0;
  int minimum = 0;
  std::string type;
  std::string title;

 protected:
  void ListMembers(protocol::Members& members) override;
};

/// An integer property with an explanation.
struct ORVANE_API DescribedIntegerSchema : IntegerSchema {
  explicit DescribedIntegerSchema(cJSON* object = nullptr) { Parse(object); }

  std::string description;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A property that is a text of bounded length.
struct ORVANE_API TextSchema : CBaseRetCapNode {
  explicit TextSchema(cJSON* object = nullptr) { Parse(object); }

  std::string defaultValue;
  int maxLength = 0;
  int minLength = 0;
  std::string type;
  std::string title;

 protected:
  void ListMembers(protocol::Members& members) override;
};

/// A text property with an explanation.
struct ORVANE_API DescribedTextSchema : TextSchema {
  explicit DescribedTextSchema(cJSON* object = nullptr) { Parse(object); }

  std::string description;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A property that is one of several texts.
struct ORVANE_API ChoiceSchema : CBaseRetCapNode {
  explicit ChoiceSchema(cJSON* object = nullptr) { Parse(object); }

  std::string defaultValue;
  std::vector<std::string> enumValues;
  std::vector<std::string> enumDesc;  ///< What each of the values means.
  std::string type;
  std::string title;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::Ability
