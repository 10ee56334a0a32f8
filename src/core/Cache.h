#pragma once

#include <compare>
#include <map>
#include <mutex>
#include <string>

#include "core/FunctionRef.h"

namespace Orvane {

/// Two texts of the client's choosing, which name a device, and a channel.
struct CacheKey {
  auto operator<=>(const CacheKey&) const = default;

  std::string first;
  std::string second;
  int channel = 0;
};

/// A process-wide store that any thread may fill and read. Nothing is ever evicted.
template <class Value>
class Cache {
 public:
  /// Stores the value unless the key has one already. True either way.
  bool Insert(CacheKey key, const Value& value) {
    const std::lock_guard lock(mutex_);
    entries_.try_emplace(std::move(key), value);
    return true;
  }

  /// Stores the value in place of any earlier one.
  bool Replace(CacheKey key, const Value& value) {
    const std::lock_guard lock(mutex_);
    entries_.insert_or_assign(std::move(key), value);
    return true;
  }

  /// Copies the key's value; a miss leaves `value` alone.
  bool Find(const CacheKey& key, Value& value) const {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return false;
    value = entry->second;
    return true;
  }

  /// `Find`, where a miss calls `fetch` to fill `value` and stores that if it gives true. The lock
  /// is held meanwhile, so that callers who miss together fetch once.
  bool FindOrFetch(CacheKey key, Value& value, FunctionRef<bool()> fetch) {
    const std::lock_guard lock(mutex_);
    if (const auto entry = entries_.find(key); entry != entries_.end()) {
      value = entry->second;
      return true;
    }
    if (!fetch()) return false;
    entries_.emplace(std::move(key), value);
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::map<CacheKey, Value> entries_;
};

}  // namespace Orvane
