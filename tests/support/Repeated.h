#pragma once

#include <string>
#include <string_view>

namespace Orvane {

/// A piece of text `times` in a row, for documents too long to write out.
inline std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

}  // namespace Orvane
