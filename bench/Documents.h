#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace Orvane::bench {

/// A document of any length, its record's reader, and the bare parse that the reader is held to.
struct Document {
  const char* name;
  std::string (*make)(int entries);
  std::size_t (*read)(const std::string& text);  ///< Gives the number of entries that it read.
  void (*parseOnly)(const std::string& text);
};

std::span<const Document> Documents();

}  // namespace Orvane::bench
