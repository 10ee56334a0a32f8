#include "core/RequestLine.h"

#include <algorithm>

#include "core/Log.h"

namespace Orvane::request {

std::string PercentEncoded(std::string_view text) {
  constexpr std::string_view kUnreserved =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char c : text) {
    if (kUnreserved.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      encoded += FormatString("%%%02X", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

bool HasDotSegment(std::string_view line) {
  line.remove_prefix(std::min(line.find('/'), line.size()));
  const std::string path = std::string(line.substr(0, line.find_first_of("? \r"))) + '/';
  return path.find("/./") != std::string::npos || path.find("/../") != std::string::npos;
}

}  // namespace Orvane::request
