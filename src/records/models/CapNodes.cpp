#include "Orvane/records/models/CapNodes.h"

#include "core/Members.h"

namespace Orvane::Ability {

void TypedCapNode::Parse(cJSON* object) {
  if (ReadMembers(object)) SetCapable();
}

void IntCapNode::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue)
      .Add("maximum", maximum)
      .Add("minimum", minimum)
      .Add("type", type);
}

void NumberCapNode::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue)
      .Add("maximum", maximum)
      .Add("minimum", minimum)
      .Add("type", type);
}

void StringCapNode::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue)
      .Add("maxLength", maxLength)
      .Add("minLength", minLength)
      .Add("type", type);
}

void BoolCapNode::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue).Add("type", type);
}

void EnumIntCapNode::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue).Add("enum", enumValues);
}

void EnumStringCapNode::ListMembers(protocol::Members& members) {
  members.Add("default", defaultValue).Add("enum", enumValues);
}

}  // namespace Orvane::Ability
