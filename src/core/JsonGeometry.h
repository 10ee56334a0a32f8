#pragma once

// Readers and writers for the points and rectangles that many JSON documents hold. Each serves any
// record with members of the keys' names: `target.Read("targetRect", out.targetRect, kReadRect)`.

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane::json {

inline constexpr auto kReadPoint = [](Reader point, auto& out) {
  point.Read("x", out.x).Read("y", out.y);
};

inline constexpr auto kReadRect = [](Reader rect, auto& out) {
  rect.Read("height", out.height).Read("width", out.width).Read("x", out.x).Read("y", out.y);
};

/// Differs from `kReadRect` in what a rectangle keeps when one of its coordinates is refused.
inline constexpr auto kReadRectYFirst = [](Reader rect, auto& out) {
  rect.Read("height", out.height).Read("width", out.width).Read("y", out.y).Read("x", out.x);
};

/// `kReadRect` for coordinates that are doubles.
inline constexpr auto kReadRectOfDoubles = [](Reader rect, auto& out) {
  rect.Read("height", out.height, kAsDouble)
      .Read("width", out.width, kAsDouble)
      .Read("x", out.x, kAsDouble)
      .Read("y", out.y, kAsDouble);
};

/// `kReadRectYFirst` for coordinates that are doubles.
inline constexpr auto kReadRectYFirstOfDoubles = [](Reader rect, auto& out) {
  rect.Read("height", out.height, kAsDouble)
      .Read("width", out.width, kAsDouble)
      .Read("y", out.y, kAsDouble)
      .Read("x", out.x, kAsDouble);
};

/// One of those readers with a guard for each coordinate: `Guarded(kReadRect, kIfPresent)`.
template <class Function>
constexpr auto Guarded(Function read, Guard guard) {
  return [=](Reader value, auto& out) { read(value.With(guard), out); };
}

inline constexpr auto kWritePoint = [](Writer out, const auto& point) {
  out.Write("x", point.x).Write("y", point.y);
};

inline constexpr auto kWriteRect = [](Writer out, const auto& rect) {
  out.Write("height", rect.height).Write("width", rect.width).Write("x", rect.x).Write("y", rect.y);
};

}  // namespace Orvane::json
