#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace protocol {

/// An object that reads itself from a cJSON tree and writes itself as one.
struct ORVANE_API IJSONStruct {
  IJSONStruct() = default;
  // Always copied, so that a model that was moved from still knows its keys.
  IJSONStruct(const IJSONStruct&) = default;
  IJSONStruct& operator=(const IJSONStruct&) = default;

  /// Keys match in any letter case. An absent key leaves its member, but every list starts empty.
  /// The tree stays the caller's, and a null one changes nothing.
  virtual void Parse(cJSON* object) = 0;
  /// A new tree with every member, which the caller frees with `cJSON_Delete`; null without memory.
  virtual cJSON* CJSONPtr() const = 0;
  virtual ~IJSONStruct() = default;

  std::unordered_set<std::string> parsedKeys;  ///< Every key that any `Parse` has found.
};

/// The client's own notes on a model; they travel with it, and the library never looks at them.
struct ORVANE_API SerializationIgnoreItemFeatures {
  SerializationIgnoreItemFeatures() = default;
  // A virtual base may be assigned more than once, so it is always copied and never moved from.
  SerializationIgnoreItemFeatures(const SerializationIgnoreItemFeatures&) = default;
  SerializationIgnoreItemFeatures& operator=(const SerializationIgnoreItemFeatures&) = default;

  int featureValue = 0;
  std::vector<std::string> itemNames;
};

/// The interface of every model.
struct ORVANE_API IReturnData : virtual SerializationIgnoreItemFeatures, IJSONStruct {};

/// The text of a JSON string, and the empty text for any other item.
ORVANE_API std::string ItemString(const cJSON* item);

class Members;

/// A model that is read and written from one list of its members.
class ORVANE_API Model : public IReturnData {
 public:
  void Parse(cJSON* object) override;
  cJSON* CJSONPtr() const override;

 protected:
  /// `Parse`, telling whether any member got a value: a key that was found, or a list with an item.
  bool ReadMembers(cJSON* object);

 private:
  virtual void ListMembers(Members& members) = 0;
};

}  // namespace protocol
