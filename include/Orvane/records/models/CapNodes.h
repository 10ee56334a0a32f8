#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Model.h"

namespace Orvane::Ability {

/// A model that knows whether the device described it at all.
class ORVANE_API CBaseRetCapNode : public protocol::Model {
 public:
  bool Capable() const { return capable; }

 protected:
  explicit CBaseRetCapNode(bool isCapable = false) : capable(isCapable) {}
  void SetCapable() { capable = true; }

 private:
  bool capable;
};

/// A description of one value. It is capable once any of its keys has given it something.
class ORVANE_API TypedCapNode : public CBaseRetCapNode {
 public:
  void Parse(cJSON* object) override;
};

/// The range of an integer.
struct ORVANE_API IntCapNode : TypedCapNode {
  explicit IntCapNode(cJSON* object = nullptr) { Parse(object); }

  int defaultValue = 0;
  int maximum = 0;
  int minimum = 0;
  std::string type;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The range of a real.
struct ORVANE_API NumberCapNode : TypedCapNode {
  explicit NumberCapNode(cJSON* object = nullptr) { Parse(object); }

  double defaultValue = 0;
  double maximum = 0;
  double minimum = 0;
  std::string type;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The lengths that a text may have.
struct ORVANE_API StringCapNode : TypedCapNode {
  explicit StringCapNode(cJSON* object = nullptr) { Parse(object); }

  int defaultValue = 0;  ///< An integer, although the value is a text.
  int maxLength = 0;
  int minLength = 0;
  std::string type;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A flag.
struct ORVANE_API BoolCapNode : TypedCapNode {
  explicit BoolCapNode(cJSON* object = nullptr) { Parse(object); }

  bool defaultValue = false;
  std::string type;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The integers that are allowed.
struct ORVANE_API EnumIntCapNode : TypedCapNode {
  explicit EnumIntCapNode(cJSON* object = nullptr) { Parse(object); }

  std::vector<int> enumValues;
  int defaultValue = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The texts that are allowed.
struct ORVANE_API EnumStringCapNode : TypedCapNode {
  explicit EnumStringCapNode(cJSON* object = nullptr) { Parse(object); }

  std::vector<std::string> enumValues;
  std::string defaultValue;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::Ability
