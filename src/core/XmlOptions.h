#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "core/Words.h"

namespace Orvane::xml {

/// For `Cursor::Visit`: appends the values of the words in an element's "opt". Unlike with
/// `Cursor::Options`, the list keeps what it held, and an element with "opt" or "attri" counts even
/// if none of its words is known.
template <class T>
auto AppendOptions(std::vector<T>& values, Vocabulary<T> vocabulary,
                   Where where = Where::current()) {
  return [&values, vocabulary, where](xmlNode* element) {
    OptElement<std::string> words;
    words.ParseProp(element);
    for (const std::string& word : words.opt) {
      if (const std::optional<T> value = vocabulary.Find(word, where)) values.push_back(*value);
    }
    return words.present;
  };
}

}  // namespace Orvane::xml
