#pragma once

#include <concepts>

#include "Orvane/core/XmlNodes.h"

namespace Orvane::xml {

/// A reader for `Cursor::Read`: a number that devices write unsigned, so that "4294967295" is -1 in
/// a signed member.
inline constexpr auto kAsUnsigned = []<std::integral T>(const xmlNode* element, T& number) {
  number = static_cast<T>(GetNodeUInt(element));
};

}  // namespace Orvane::xml
