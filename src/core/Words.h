#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Log.h"

namespace Orvane {

/// An option as documents spell it, and its meaning. A word without a value is known but ignored.
template <class Value>
struct Word {
  std::string_view text;
  std::optional<Value> value;
};

/// The words of one enumeration.
template <class Value>
struct Vocabulary {
  /// The value of a word, which must match exactly.
  std::optional<Value> Find(std::string_view text, Where where = Where::current()) const {
    for (const Word<Value>& word : words) {
      if (word.text == text) return word.value;
    }
    if (name != nullptr) {
      LogError(FormatString("[%s] is not exist in '%s'.", std::string(text).c_str(), name), where);
    }
    return std::nullopt;
  }

  /// Replaces `values` by those of `texts`, and tells whether there was any text.
  bool Convert(std::vector<Value>& values, const std::vector<std::string>& texts,
               Where where = Where::current()) const {
    values.clear();
    for (const std::string& text : texts) {
      if (const std::optional<Value> value = Find(text, where)) values.push_back(*value);
    }
    return !texts.empty();
  }

  std::span<const Word<Value>> words;
  const char* name = nullptr;  ///< Unknown words are logged under this name, or not at all.
};

}  // namespace Orvane
