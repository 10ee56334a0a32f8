#pragma once

#include <cjson/cJSON.h>

#include <string>
#include <vector>

#include "Orvane/core/Model.h"
#include "core/FunctionRef.h"
#include "core/Reading.h"

namespace protocol {

/// The list of a model's members, in key order. A model's `ListMembers` names each member once, and
/// is run either to read them from an object or to write them into a new one.
class Members {
 public:
  /// A number, flag, text or nested model.
  template <class T>
  Members& Add(const char* key, T& member) {
    if (IsWriting()) {
      Attach(key, ToItem(member));
    } else if (cJSON* item = Find(key)) {
      FromItem(item, member);
      gotValue_ = true;
    }
    return *this;
  }

  /// A list of those.
  template <class T>
  Members& Add(const char* key, std::vector<T>& list) {
    if (IsWriting()) {
      AttachArray(key, list.size(), [&](std::size_t index) { return ToItem(list[index]); });
    } else {
      list.clear();
      const cJSON* items = Find(key);
      list.reserve(CountItems(items));  // Growing would copy every model with its keys.
      VisitItems(items, [&](cJSON* item) { FromItem(item, list.emplace_back()); });
    }
    return *this;
  }

  /// A member that is read but never written.
  template <class T>
  Members& AddReadOnly(const char* key, T& member) {
    return IsWriting() ? *this : Add(key, member);
  }

  /// A member that is written here but read where its `AddReadOnly` stands, for a model whose keys
  /// are written in another order than they are read.
  template <class T>
  Members& AddWriteOnly(const char* key, T& member) {
    return IsWriting() ? Add(key, member) : *this;
  }

  /// Members of this model that stand inside the object `key`. Without it none of them is read.
  Members& Inside(const char* key, Orvane::FunctionRef<void(Members&)> list);

  /// For a model that is itself an array: replaces `list` by an entry built from each item, unless
  /// there is no array. Running out of memory keeps the entries built so far.
  template <class Entry>
  static void ReadArray(const cJSON* array, std::vector<Entry>& list) {
    if (array == nullptr) return;
    list.clear();
    Orvane::ReadToEnd([&] {
      for (cJSON* item = array->child; item != nullptr; item = item->next) list.emplace_back(item);
    });
  }

 private:
  friend class Model;

  Members(cJSON* object, IJSONStruct* reading) : object_(object), reading_(reading) {}

  bool IsWriting() const { return reading_ == nullptr; }

  cJSON* Find(const char* key);
  static std::size_t CountItems(const cJSON* list);
  void VisitItems(const cJSON* list, Orvane::FunctionRef<void(cJSON*)> visit);
  static void FromItem(cJSON* item, int& number);
  static void FromItem(cJSON* item, float& number);
  static void FromItem(cJSON* item, double& number);
  static void FromItem(cJSON* item, bool& flag);
  static void FromItem(cJSON* item, std::string& text);
  static void FromItem(cJSON* item, IJSONStruct& model);

  void Attach(const char* key, cJSON* item);
  void AttachArray(const char* key, std::size_t size,
                   Orvane::FunctionRef<cJSON*(std::size_t)> item);
  static cJSON* ToItem(int number);
  static cJSON* ToItem(double number);
  static cJSON* ToItem(bool flag);
  static cJSON* ToItem(const std::string& text);
  static cJSON* ToItem(const IJSONStruct& model);

  cJSON* object_;
  IJSONStruct* reading_;
  bool gotValue_ = false;
};

}  // namespace protocol
