#pragma once

// A model's label is a line of blank-separated tokens: a name, a title, a count and its values.
// Values are pairs, or a numbered tree in which an item may be followed by a group of its own:
//
//   helmet wearing 2 0 no 1 yes
//   color colour 2 0 red 2 0 dark 1 light 1 blue

#include <map>
#include <string>
#include <string_view>

namespace Orvane {

using LabelTable = std::map<std::string, std::string>;
using LabelAttributes = std::map<std::string, LabelTable>;

/// Adds a label of pairs to the tables and is true. A numbered tree replaces all that they hold
/// and is false. A count out of range, or a tree too deep or too large, ends the JSON reading.
bool ParseModelLabel(std::string_view label, LabelTable& titles, LabelAttributes& attributes);

}  // namespace Orvane
