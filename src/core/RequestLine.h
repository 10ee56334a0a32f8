#pragma once

// What keeps a caller's text from changing the request line that it goes into.

#include <string>
#include <string_view>

namespace Orvane::request {

/// The text with every byte but letters, digits and "-._~" as "%XX".
std::string PercentEncoded(std::string_view text);

/// Whether the path of a request line has a segment "." or "..".
bool HasDotSegment(std::string_view line);

}  // namespace Orvane::request
