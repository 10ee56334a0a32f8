#include "Orvane/records/models/SchemaNodes.h"

#include "core/Members.h"

namespace Orvane::Ability {

void SchemaRoot::Parse(cJSON* object) {
  if (object != nullptr) SetCapable();
  ReadMembers(object);
}

void SchemaRoot::ListMembers(protocol::Members& members) {
  members.Add("type", type).Add("title", title);
}

void RequestSchemaRoot::ListMembers(protocol::Members& members) {
  SchemaRoot::ListMembers(members);
  members.Add("additionalProperties", additionalProperties).Add("required", required);
}

void IntegerSchema::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue)
      .Add("maximum", maximum)
      .Add("minimum", minimum)
      .Add("type", type)
      .Add("title", title);
}

void DescribedIntegerSchema::ListMembers(protocol::Members& members) {
  IntegerSchema::ListMembers(members);
  members.Add("description", description);
}

void TextSchema::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue)
      .Add("maxLength", maxLength)
      .Add("minLength", minLength)
      .Add("type", type)
      .Add("title", title);
}

void DescribedTextSchema::ListMembers(protocol::Members& members) {
  TextSchema::ListMembers(members);
  members.Add("description", description);
}

void ChoiceSchema::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue)
      .Add("enum", enumValues)
      .Add("enumDesc", enumDesc)
      .Add("type", type)
      .Add("title", title);
}

}  // namespace Orvane::Ability
