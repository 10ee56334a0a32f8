#pragma once

// Readers for the leaves of JSON capability documents.

#include "Orvane/core/JsonElements.h"
#include "core/JsonReader.h"

namespace Orvane::json {

void ReadOptionList(Reader value, OptJsonElement& out);
void ReadMinMax(Reader value, MisinfoMinMaxElement& out);

/// For a feature that a device announces by listing its key: any value but null and false.
inline bool IsClaimed(Reader value) {
  return value.Is<bool>() ? value.As<bool>() : value.IsPresent();
}

}  // namespace Orvane::json
