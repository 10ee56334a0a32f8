#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace Orvane {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// What one text or one JSON value converts to.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

/// The `int` nearest to a number that may lie outside its range; a real is cut toward zero.
template <Number T>
int ClampToInt(T value) {
  using Limits = std::numeric_limits<int>;
  const auto real = static_cast<double>(value);
  if (std::isnan(real)) return 0;
  return static_cast<int>(std::clamp<double>(real, Limits::min(), Limits::max()));
}

/// A real as "%f" writes it in the classic locale; one that is not finite as 0.000000.
std::string FixedText(double value);

/// "true" or "false", where `ToString` gives "1" or "0".
constexpr const char* TrueOrFalse(bool flag) { return flag ? "true" : "false"; }

}  // namespace Orvane
