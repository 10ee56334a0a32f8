#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The value that a text begins with, by the rules of a stream in the classic locale: leading
/// blanks and "+" are skipped, "-1" wraps for an unsigned type, a number out of range saturates and
/// a text without a number gives 0. A `bool` is true for exactly "true" or "1"; a `std::string` is
/// the text itself.
template <class T>
ORVANE_API T StringTo(std::string_view text);

/// A number in decimal, whatever the locale: a `bool` as "1" or "0", a real with six significant
/// digits.
template <class T>
ORVANE_API std::string ToString(T value);

/// Replaces `values` by the pieces between the commas. Empty pieces are dropped; none is trimmed.
template <class T>
ORVANE_API void SplitByComma(std::vector<T>& values, std::string_view text);

/// The text with & " ' < and > written as entities.
ORVANE_API std::string EscapeXmlText(std::string_view text);

/// Text of the local code page in UTF-8. Only Windows has one; elsewhere the text is unchanged.
ORVANE_API std::string LocalToUTF8(std::string_view text);

}  // namespace Orvane
