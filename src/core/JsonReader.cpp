#include "core/JsonReader.h"

#include <json/reader.h>
#include <json/value.h>

#include <cstdint>
#include <cstring>

namespace Orvane::json {
namespace {

/// The memory that the records of one text may take. A few bytes can ask for a whole record, or for
/// a copy of all the rest; without a bound, a crafted megabyte would take gigabytes. The bound
/// leaves room for a page of 200,000 sparse items, and holds a crafted megabyte below 100 MB.
class Allowance {
 public:
  /// A text within the text being read draws on the allowance of the outer one, which alone tells
  /// that it ran out.
  Allowance(const std::string& text, Where where)
      : total_(kBase + kPerByte * text.size()), left_(total_), where_(where) {
    if (current_ == nullptr) current_ = this;
  }
  ~Allowance() {
    if (current_ != this) return;
    current_ = nullptr;
    if (!ranOut_) return;
    try {
      LogError(FormatString("The JSON text read by %s would take its records over %llu bytes, so "
                            "the reading ended there.",
                            where_.function_name(), static_cast<unsigned long long>(total_)),
               where_);
    } catch (const std::exception&) {
      // Without memory for the line, the reading ends unannounced.
    }
  }
  Allowance(const Allowance&) = delete;
  Allowance& operator=(const Allowance&) = delete;

  /// Always true for a tree that the client has parsed itself.
  static bool Take(std::size_t bytes) {
    if (current_ == nullptr) return true;
    if (bytes > current_->left_) {
      current_->ranOut_ = true;
      return false;
    }
    current_->left_ -= bytes;
    return true;
  }

 private:
  static constexpr std::uint64_t kBase = 64 << 20;
  static constexpr std::uint64_t kPerByte = 32;

  // Not in the `Reader`, as nested records that have their own `Parse` are handed a bare value.
  static inline thread_local Allowance* current_ = nullptr;

  std::uint64_t total_;
  std::uint64_t left_;
  Where where_;
  bool ranOut_ = false;
};

/// Runs `read` and tells whether it came to its end.
bool Completes(FunctionRef<void()> read) {
  try {
    read();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool Parse(const std::string& text, Json::Value& root) {
  bool parsed = false;
  // The reader throws for a text that is nested past its limit.
  Completes(
      [&] { parsed = Json::Reader().parse(text.data(), text.data() + text.size(), root, false); });
  return parsed;
}

/// Whether a guard lets a value be read, given whether it is of the type wanted.
bool Passes(const Reader& value, Tag guard, FunctionRef<bool()> isTyped) {
  if (guard.Has(kAlways)) return true;
  if (guard.Has(kIfPresent)) return value.IsPresent();
  if (guard.Has(kIfNotEmpty)) return !value.IsEmpty();
  if (guard.Has(kIfNumber)) return value.Is<double>();
  if (guard.Has(kRequired) && !isTyped()) Stop();
  return isTyped();
}

}  // namespace

void Stop() { Json::throwLogicError("the reading ends here"); }

void Charge(std::size_t bytes) {
  if (!Allowance::Take(bytes)) Stop();
}

Reader Reader::operator[](const char* key) const {
  const Json::Value* member = value_->find(key, key + std::strlen(key));
  return {member == nullptr ? Json::Value::nullSingleton() : *member, guard_};
}

Reader Reader::Item(unsigned int index) const { return Reader((*value_)[index]); }

Reader Reader::With(Guard guard) const { return {*value_, GuardOr(guard)}; }

bool Reader::IsPresent() const { return !value_->isNull(); }

bool Reader::IsEmpty() const { return value_->empty(); }

bool Reader::IsArray() const { return value_->isArray(); }

bool Reader::IsObject() const { return value_->isObject(); }

bool Reader::Lists(const char* key) const { return IsObject() && value_->isMember(key); }

unsigned int Reader::Size() const { return value_->size(); }

template <Scalar T>
bool Reader::Is() const {
  if constexpr (std::is_same_v<T, std::string>) {
    return value_->isString();
  } else if constexpr (std::is_same_v<T, bool>) {
    return value_->isBool();
  } else if constexpr (std::is_floating_point_v<T>) {
    return value_->isNumeric();
  } else if constexpr (std::is_signed_v<T>) {
    return sizeof(T) == sizeof(int) ? value_->isInt() : value_->isInt64();
  } else {
    return sizeof(T) == sizeof(int) ? value_->isUInt() : value_->isUInt64();
  }
}

template <Scalar T>
T Reader::As() const {
  if constexpr (std::is_same_v<T, std::string>) {
    return value_->asString();
  } else if constexpr (std::is_same_v<T, bool>) {
    return value_->asBool();
  } else if constexpr (std::is_same_v<T, float>) {
    return value_->asFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    return value_->asDouble();
  } else if constexpr (std::is_signed_v<T>) {
    return static_cast<T>(sizeof(T) == sizeof(int) ? value_->asInt() : value_->asInt64());
  } else {
    return static_cast<T>(sizeof(T) == sizeof(int) ? value_->asUInt() : value_->asUInt64());
  }
}

template <Scalar T>
const Reader& Reader::Read(const char* key, T& member, Guard guard) const {
  const Reader value = (*this)[key];
  const Tag tags = GuardOr(guard);
  if (!Passes(value, tags, [&] { return value.Is<T>(); })) return *this;
  if constexpr (std::is_same_v<T, float>) {
    if (tags.Has(kAsDouble)) {
      member = static_cast<float>(value.As<double>());
      return *this;
    }
  }
  member = value.As<T>();
  return *this;
}

template <Scalar T>
const Reader& Reader::Each(const char* key, const char* itemKey, std::vector<T>& list,
                           ListTags tags) const {
  const auto append = [&](Reader item) {
    const Reader value = itemKey == nullptr ? item : item[itemKey];
    if (tags.Has(kSkipNull) && !value.IsPresent()) return;
    if (!tags.Has(kSkipMistyped) || value.Is<T>()) list.push_back(value.As<T>());
  };
  return VisitEach(key, append, tags);
}

#define ORVANE_INSTANTIATE_FOR(T)                                    \
  template bool Reader::Is<T>() const;                               \
  template T Reader::As<T>() const;                                  \
  template const Reader& Reader::Read(const char*, T&, Guard) const; \
  template const Reader& Reader::Each(const char*, const char*, std::vector<T>&, ListTags) const

ORVANE_INSTANTIATE_FOR(std::string);
ORVANE_INSTANTIATE_FOR(bool);
ORVANE_INSTANTIATE_FOR(int);
ORVANE_INSTANTIATE_FOR(unsigned int);
ORVANE_INSTANTIATE_FOR(long);
ORVANE_INSTANTIATE_FOR(unsigned long);
ORVANE_INSTANTIATE_FOR(long long);
ORVANE_INSTANTIATE_FOR(unsigned long long);
ORVANE_INSTANTIATE_FOR(float);
ORVANE_INSTANTIATE_FOR(double);

const Reader& Reader::Enter(const char* key, FunctionRef<void(Reader)> read, Tag tags) const {
  const Reader value = (*this)[key];
  if (!Passes(value, GuardOr(tags), [&] { return value.IsObject(); })) return *this;
  if (tags.Has(kKeepFailed)) {
    Completes([&] { read(value); });
  } else {
    read(value);
  }
  return *this;
}

const Reader& Reader::Inside(const char* key, FunctionRef<void(Reader)> read,
                             NestedTags tags) const {
  return Enter(key, read, tags);
}

const Reader& Reader::NotePresent(const char* key, bool& flag) const {
  flag |= (*this)[key].IsPresent();
  return *this;
}

const Reader& Reader::VisitEach(const char* key, FunctionRef<void(Reader)> visit,
                                ListTags tags) const {
  (*this)[key].VisitItems(visit, tags);
  return *this;
}

void Reader::VisitItems(FunctionRef<void(Reader)> visit, ListTags tags) const {
  if (IsObject() && !tags.Has(kByIteration)) {
    if (!IsEmpty() && !tags.Has(kIfArray)) Stop();
    return;
  }
  for (const Json::Value& item : *value_) {
    if (tags.Has(kSkipNull) && item.isNull()) continue;
    if (tags.Has(kKeepFailed)) {
      Completes([&] { visit(Reader(item)); });
    } else {
      visit(Reader(item));
    }
  }
}

void Reader::Collect(FunctionRef<void(Reader)> append, FunctionRef<void()> dropLast,
                     std::size_t itemSize, ListTags tags) const {
  VisitItems(
      [&](Reader item) {
        Charge(itemSize);
        try {
          append(item);
        } catch (const Json::Exception&) {
          if (!tags.Has(kKeepFailed)) dropLast();
          throw;
        }
      },
      tags);
}

Outcome ReadValue(const Json::Value& value, RootReader read, FrameTags tags) {
  if (tags.Has(kStopAtNullRoot) && value.isNull()) return Outcome::kStopped;
  if (tags.Has(kStopAtEmptyRoot) && value.empty()) return Outcome::kStopped;
  return Completes([&] { read(Reader(value)); }) ? Outcome::kComplete : Outcome::kStopped;
}

Outcome ReadDocument(const std::string& text, RootReader read, FrameTags tags, Where where) {
  if (text.empty()) return Outcome::kEmpty;
  const Allowance allowance(text, where);
  Json::Value root;
  if (Parse(text, root)) return ReadValue(root, read, tags);
  if (tags.Has(kEvenIfMalformed)) ReadValue(root, read, tags);
  return Outcome::kMalformed;
}

Outcome ReadReply(const std::string& text, JsonStatus& status, RootReader read, FrameTags tags,
                  Where where) {
  if (text.empty()) {
    if (!tags.Has(kEmptyKeepsStatus)) status = {};
    return Outcome::kEmpty;
  }
  const Allowance allowance(text, where);
  Json::Value root;
  const bool parsed = Parse(text, root);
  ReadStatus(Reader(parsed ? root : Json::Value::nullSingleton()), status);
  return parsed ? ReadValue(root, read, tags) : Outcome::kMalformed;
}

void ReadStatus(Reader value, JsonStatus& status) {
  status = {};
  ReadValue(value.Value(), [&](Reader root) {
    root.Read("requestURL", status.requestURL)
        .Read("statusCode", status.statusCode)
        .Read("statusString", status.statusString)
        .Read("subStatusCode", status.subStatusCode)
        .Read("errorCode", status.errorCode)
        .Read("errorMsg", status.errorMsg);
  });
}

}  // namespace Orvane::json
