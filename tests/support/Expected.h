#pragma once

// Short ways to write the values that a test expects.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "Orvane/core/Elements.h"
#include "core/BuildSettings.h"

namespace Orvane {

template <class... Items>
std::vector<std::string> Texts(const Items&... items) {
  return {std::string(items)...};
}

template <class First, class... Rest>
std::vector<First> List(First first, Rest... rest) {
  return {first, rest...};
}

/// A range that is present.
template <class Element = MinMaxElement>
Element Range(int min, int max) {
  Element range;
  range.present = true;
  range.min = min;
  range.max = max;
  return range;
}

/// The attributes of a document's root, in the two orders in which bodies have them.
std::string VersionThenNamespace(std::string_view schema = kSchemaNamespace);
std::string NamespaceThenVersion();

void PrintTo(const MinMaxElement& range, std::ostream* out);
void PrintTo(const MinMaxPropElement& range, std::ostream* out);

}  // namespace Orvane
