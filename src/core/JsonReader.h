#pragma once

// Reading JSON. A text is parsed once and read in place. A value that refuses its conversion
// throws, which ends the reading, so the order of keys is behaviour; every public `Parse` is one of
// the catching frames at the end of this file.

#include <concepts>
#include <cstddef>
#include <string>
#include <vector>

#include "Orvane/core/Forward.h"
#include "Orvane/core/Status.h"
#include "core/FunctionRef.h"
#include "core/Scalars.h"
#include "core/Tags.h"

namespace Orvane::json {

class Reader;
using Tag = Orvane::Tag<Reader>;

// Guards: when a key is read. A member whose guard fails keeps its value.
inline constexpr Tag kAlways{1U << 0};      ///< The usual: a missing key gives 0, false or "".
inline constexpr Tag kIfPresent{1U << 1};   ///< Neither missing nor null.
inline constexpr Tag kIfNotEmpty{1U << 2};  ///< Present, and not an empty array or object.
inline constexpr Tag kIfTyped{1U << 3};     ///< Of the member's own type, and within its range.
inline constexpr Tag kIfNumber{1U << 4};    ///< Any number, whole or not.
inline constexpr Tag kRequired{1U << 5};    ///< Of the member's own type, or the reading ends.
inline constexpr Tag kAnyGuard =
    kAlways | kIfPresent | kIfNotEmpty | kIfTyped | kIfNumber | kRequired;

// For lists. As a rule an array gives its items, an object with members ends the reading, any other
// value gives nothing, and an item that fails is dropped and ends the reading.
inline constexpr Tag kIfArray{1U << 6};       ///< An object gives nothing.
inline constexpr Tag kByIteration{1U << 7};   ///< An object gives the values of its members.
inline constexpr Tag kSkipNull{1U << 8};      ///< A null item is left out.
inline constexpr Tag kSkipMistyped{1U << 9};  ///< A scalar of another type is left out.
/// An item or nested record that fails keeps what it had read, and the reading goes on.
inline constexpr Tag kKeepFailed{1U << 10};

// For frames.
inline constexpr Tag kStopAtNullRoot{1U << 11};    ///< The text "null" reads nothing.
inline constexpr Tag kStopAtEmptyRoot{1U << 12};   ///< Nor do "{}" and "[]".
inline constexpr Tag kEmptyKeepsStatus{1U << 13};  ///< An empty text leaves the status alone.
/// `ReadDocument` reads what stands before the fault of a malformed text.
inline constexpr Tag kEvenIfMalformed{1U << 14};

// For one read of a `float`.
/// Read as a `double` and then narrowed, which rounds a large whole number once less.
inline constexpr Tag kAsDouble{1U << 15};

using Guard = Tags<kAnyGuard | kAsDouble>;
using NestedTags = Tags<kAlways | kIfPresent | kIfNotEmpty | kIfTyped | kKeepFailed>;
using ListTags = Tags<kIfArray | kByIteration | kSkipNull | kSkipMistyped | kKeepFailed>;
using FrameTags = Tags<kStopAtNullRoot | kStopAtEmptyRoot | kEmptyKeepsStatus | kEvenIfMalformed>;

/// A function `read(reader, item)` that fills a `T`.
template <class Function, class T>
concept ReaderOf = std::invocable<const Function&, Reader, T&>;

/// A view of one value. A missing key reads as null and so does every key below null, but a key
/// looked up in anything else that is not an object ends the reading.
class Reader {
 public:
  explicit Reader(const Json::Value& value) : value_(&value) {}

  Reader operator[](const char* key) const;
  /// An item of an array, or null past its end.
  Reader Item(unsigned int index) const;

  /// This value with another usual guard. It holds below the keys reached from here, but not in
  /// list items and nested records, whose readers state their own.
  Reader With(Guard guard) const;

  bool IsPresent() const;
  bool IsEmpty() const;  ///< Null, or an array or object without items.
  bool IsArray() const;
  bool IsObject() const;
  /// Whether this is an object that lists the key, if only with null.
  bool Lists(const char* key) const;
  /// Whether the value is of the type `T` and within its range.
  template <Scalar T>
  bool Is() const;
  /// The value converted by jsoncpp's rules.
  template <Scalar T>
  T As() const;
  unsigned int Size() const;
  const Json::Value& Value() const { return *value_; }

  template <Scalar T>
  const Reader& Read(const char* key, T& member, Guard guard = {}) const;

  /// A scalar one level down, such as the "@def" of a key.
  template <Scalar T>
  const Reader& Read(const char* key, const char* innerKey, T& member, Guard guard = {}) const {
    (*this)[key].Read(innerKey, member, guard);
    return *this;
  }

  /// A nested record, through `read(reader, record)`. For it `kIfTyped` means an object.
  template <class T, ReaderOf<T> Function>
  const Reader& Read(const char* key, T& record, const Function& read, NestedTags tags = {}) const {
    return Enter(key, [&](Reader nested) { read(Reader(nested.Value()), record); }, tags);
  }

  /// Members of this record that stand inside the object `key`.
  const Reader& Inside(const char* key, FunctionRef<void(Reader)> read, NestedTags tags = {}) const;

  /// Sets `flag` when the key is present, whatever it holds.
  const Reader& NotePresent(const char* key, bool& flag) const;

  /// The "@min" and then the "@max" of a key.
  template <Number T>
  const Reader& Range(const char* key, T& min, T& max, Guard guard = {}) const {
    (*this)[key].Read("@min", min, guard).Read("@max", max, guard);
    return *this;
  }

  /// Appends the "@opt" of a key.
  template <Scalar T>
  const Reader& Options(const char* key, std::vector<T>& list, ListTags tags = {}) const {
    (*this)[key].Each("@opt", list, tags);
    return *this;
  }

  /// Appends the scalars of a list.
  template <Scalar T>
  const Reader& Each(const char* key, std::vector<T>& list, ListTags tags = {}) const {
    return Each(key, nullptr, list, tags);
  }

  /// Appends the scalar that each item of a list holds under `itemKey`.
  template <Scalar T>
  const Reader& Each(const char* key, const char* itemKey, std::vector<T>& list,
                     ListTags tags = {}) const;

  /// Appends a record for each item of a list, filled by `read(item, record)`.
  template <class T, ReaderOf<T> Function>
  const Reader& Each(const char* key, std::vector<T>& list, const Function& read,
                     ListTags tags = {}) const {
    (*this)[key].Items(list, read, tags);
    return *this;
  }

  /// The same for items that hold their record under `itemKey`.
  template <class T, ReaderOf<T> Function>
  const Reader& Each(const char* key, const char* itemKey, std::vector<T>& list,
                     const Function& read, ListTags tags = {}) const {
    return Each(key, list, [&](Reader item, T& record) { read(item[itemKey], record); }, tags);
  }

  /// For what no other call covers: calls `visit(item)` for each item of a list.
  const Reader& VisitEach(const char* key, FunctionRef<void(Reader)> visit,
                          ListTags tags = {}) const;

  /// `Each` where this value is itself the list.
  template <class T, ReaderOf<T> Function>
  void Items(std::vector<T>& list, const Function& read, ListTags tags = {}) const {
    Collect([&](Reader item) { read(item, list.emplace_back()); }, [&] { list.pop_back(); },
            sizeof(T), tags);
  }

  /// `VisitEach` where this value is itself the list.
  void VisitItems(FunctionRef<void(Reader)> visit, ListTags tags = {}) const;

 private:
  Reader(const Json::Value& value, Tag guard) : value_(&value), guard_(guard) {}

  Tag GuardOr(Tag tags) const { return tags.Has(kAnyGuard) ? tags : guard_; }
  const Reader& Enter(const char* key, FunctionRef<void(Reader)> read, Tag tags) const;
  void Collect(FunctionRef<void(Reader)> append, FunctionRef<void()> dropLast, std::size_t itemSize,
               ListTags tags) const;

  const Json::Value* value_;
  Tag guard_ = kAlways;
};

/// Ends the reading, as a refused conversion does.
[[noreturn]] void Stop();

/// Counts memory that a record is about to take, and ends the reading if the text's allowance of 8
/// MiB and 32 times its size does not cover it. Lists of records count their items themselves; a
/// reader counts what it multiplies, such as one value that it copies into every item.
void Charge(std::size_t bytes);

/// How far a frame came.
enum class Outcome {
  kEmpty,      ///< There was no text.
  kMalformed,  ///< The text is not JSON, or is nested too deeply.
  kStopped,    ///< The reading ended early; what it had stored stays.
  kComplete,
};

using RootReader = FunctionRef<void(Reader root)>;

/// Runs `read` on a value and catches its failure.
Outcome ReadValue(const Json::Value& value, RootReader read, FrameTags tags = {});

/// Parses a text and runs `read` on its root.
Outcome ReadDocument(const std::string& text, RootReader read, FrameTags tags = {});

/// `ReadDocument`, after replacing `status` by the one at the top level of the same text.
Outcome ReadReply(const std::string& text, JsonStatus& status, RootReader read,
                  FrameTags tags = {});

/// Replaces `status` by the one that a value holds. It never ends the reading.
void ReadStatus(Reader value, JsonStatus& status);

// The frames for a record whose reader is a function, because its parents call it too.

template <class T, ReaderOf<T> Function>
Outcome ReadValue(const Json::Value& value, T& record, const Function& read, FrameTags tags = {}) {
  return ReadValue(value, [&](Reader root) { read(root, record); }, tags);
}

template <class T, ReaderOf<T> Function>
Outcome ReadDocument(const std::string& text, T& record, const Function& read,
                     FrameTags tags = {}) {
  return ReadDocument(text, [&](Reader root) { read(root, record); }, tags);
}

/// The reader of a record that has a public `Parse(const Json::Value&)`, and so its own frame.
inline constexpr auto kOwnParse = [](Reader value, auto& record) { record.Parse(value.Value()); };

}  // namespace Orvane::json
