#pragma once

// A look at the top level of a JSON text. Keys match in any letter case, and a text that is not
// JSON has none.

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The value of a key as indented JSON, or the empty text when there is no such key.
ORVANE_API std::string ExtractObjectToString(std::string json, std::string key);

/// Whether the text has the key, whatever its value.
ORVANE_API bool HasMember(std::string json, std::string key);

}  // namespace Orvane
