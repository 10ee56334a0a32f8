#pragma once

// Writing JSON, the mirror of reading it. A value into which nothing is put stays null.

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "Orvane/core/Forward.h"
#include "core/FunctionRef.h"
#include "core/Scalars.h"

namespace Orvane::json {

class Writer;

/// A function `write(writer, item)` that writes a `T`.
template <class Function, class T>
concept WriterOf = std::invocable<const Function&, Writer, const T&>;

/// What a list without items becomes.
enum EmptyList { kEmptyAsNull, kOmitEmpty, kEmptyAsArray };

/// A view of one value of a tree that is being built.
class Writer {
 public:
  explicit Writer(Json::Value& value) : value_(&value) {}

  /// The member `key`, which this creates.
  Writer operator[](const char* key) const;
  /// A new last item of this array.
  Writer Append() const;

  /// Makes this value a scalar, or a copy of a tree. A `float` is widened to a `double`.
  template <Scalar T>
  void Assign(const T& value) const;
  void Assign(const char* text) const;
  void Assign(const Json::Value& tree) const;

  template <class T>
  const Writer& Write(const char* key, const T& value) const {
    (*this)[key].Assign(value);
    return *this;
  }

  template <class T>
  const Writer& WriteIf(bool condition, const char* key, const T& value) const {
    return condition ? Write(key, value) : *this;
  }

  /// Leaves the key out when the number is the one that stands for "not set".
  template <Number T>
  const Writer& WriteUnless(const char* key, T number, std::type_identity_t<T> unset) const {
    return WriteIf(number != unset, key, number);
  }

  const Writer& WriteUnlessEmpty(const char* key, const std::string& text) const;

  /// A nested record, through `write(writer, record)`.
  template <class T, WriterOf<T> Function>
  const Writer& Write(const char* key, const T& record, const Function& write) const {
    write((*this)[key], record);
    return *this;
  }

  /// Members of this record that stand inside the object `key`.
  const Writer& Inside(const char* key, FunctionRef<void(Writer)> write) const;

  /// A list of records, each through `write(writer, record)`.
  template <class T, WriterOf<T> Function>
  const Writer& Each(const char* key, const std::vector<T>& list, const Function& write,
                     EmptyList empty = kEmptyAsNull) const {
    if (list.empty()) return WriteEmpty(key, empty);
    const Writer array = (*this)[key];
    for (const T& item : list) write(array.Append(), item);
    return *this;
  }

  /// The same with each record under `itemKey` in an object of its own.
  template <class T, WriterOf<T> Function>
  const Writer& Each(const char* key, const char* itemKey, const std::vector<T>& list,
                     const Function& write, EmptyList empty = kEmptyAsNull) const {
    return Each(
        key, list, [&](Writer item, const T& record) { write(item[itemKey], record); }, empty);
  }

  /// A list of scalars.
  template <Scalar T>
  const Writer& Each(const char* key, const std::vector<T>& list,
                     EmptyList empty = kEmptyAsNull) const {
    return Each(key, list, [](Writer item, const T& value) { item.Assign(value); }, empty);
  }

  /// The same with each scalar under `itemKey` in an object of its own.
  template <Scalar T>
  const Writer& Each(const char* key, const char* itemKey, const std::vector<T>& list,
                     EmptyList empty = kEmptyAsNull) const {
    return Each(key, list, [&](Writer item, const T& value) { item.Write(itemKey, value); }, empty);
  }

 private:
  const Writer& WriteEmpty(const char* key, EmptyList empty) const;

  Json::Value* value_;
};

using RootWriter = FunctionRef<void(Writer root)>;

/// A tree as text: keys in ascending order, a tab per level, bytes unchanged, a final line feed.
std::string ToText(const Json::Value& tree);

/// The text of the tree that `write` builds.
std::string WriteDocument(RootWriter write);

/// The tree that `write` builds. A caller includes <json/value.h>.
Json::Value WriteValue(RootWriter write);

/// The writer of a record whose public `Make` gives a `Json::Value`.
inline constexpr auto kOwnMake = [](Writer value, const auto& record) {
  value.Assign(record.Make());
};

}  // namespace Orvane::json
