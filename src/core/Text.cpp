#include "Orvane/core/Text.h"

#include <charconv>

#include "core/Scalars.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace Orvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

/// Takes a sign from the front of the text and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

template <class T>
T ToInteger(std::string_view digits, bool negative) {
  using Unsigned = std::make_unsigned_t<T>;
  using Limits = std::numeric_limits<T>;
  const bool towardsMin = negative && std::is_signed_v<T>;
  const Unsigned largest = static_cast<Unsigned>(Limits::max()) + (towardsMin ? 1 : 0);

  Unsigned magnitude = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (parsed.ec == std::errc::result_out_of_range || magnitude > largest) {
    return towardsMin ? Limits::min() : Limits::max();
  }
  return static_cast<T>(negative ? 0 - magnitude : magnitude);
}

/// Whether a decimal that no real can hold is too large, rather than too close to zero.
bool IsHuge(std::string_view number) {
  const std::size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
  const auto firstDigit = static_cast<long long>(mantissa.find_first_not_of("0."));
  const int exponent = e == std::string_view::npos ? 0 : StringTo<int>(number.substr(e + 1));
  return point - firstDigit + exponent > 0;
}

template <class T>
T ToReal(std::string_view text, bool negative) {
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0;
  T value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::string_view number = text.substr(0, parsed.ptr - text.data());
  const std::string_view rest = text.substr(number.size());
  const bool brokenExponent = (rest.starts_with('e') || rest.starts_with('E')) &&
                              number.find_first_of("eE") == std::string_view::npos;
  if (number.empty() || brokenExponent) return 0;
  if (parsed.ec == std::errc::result_out_of_range && IsHuge(number)) {
    value = std::numeric_limits<T>::max();
  }
  return negative ? -value : value;
}

std::string RealText(double value, std::chars_format format) {
  char text[std::numeric_limits<double>::max_exponent10 + 16];
  return {text, std::to_chars(std::begin(text), std::end(text), value, format, 6).ptr};
}

}  // namespace

template <class T>
T StringTo(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return text == "true" || text == "1";
  } else {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    const bool negative = TakeSign(text);
    if constexpr (std::is_integral_v<T>) {
      return ToInteger<T>(text, negative);
    } else {
      return ToReal<T>(text, negative);
    }
  }
}

template std::string StringTo(std::string_view);
template bool StringTo(std::string_view);
template int StringTo(std::string_view);
template unsigned int StringTo(std::string_view);
template long StringTo(std::string_view);
template unsigned long StringTo(std::string_view);
template long long StringTo(std::string_view);
template unsigned long long StringTo(std::string_view);
template float StringTo(std::string_view);
template double StringTo(std::string_view);

template <class T>
std::string ToString(T value) {
  if constexpr (std::is_pointer_v<T>) {
    return value == nullptr ? "" : value;
  } else if constexpr (std::is_floating_point_v<T>) {
    return RealText(value, std::chars_format::general);
  } else {
    return std::to_string(value);
  }
}

template std::string ToString(const char*);
template std::string ToString(bool);
template std::string ToString(int);
template std::string ToString(unsigned int);
template std::string ToString(long);
template std::string ToString(unsigned long);
template std::string ToString(long long);
template std::string ToString(unsigned long long);
template std::string ToString(float);
template std::string ToString(double);

std::string FixedText(double value) {
  return RealText(std::isfinite(value) ? value : 0, std::chars_format::fixed);
}

template <class T>
void SplitByComma(std::vector<T>& values, std::string_view text) {
  values.clear();
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(','));
    if (!piece.empty()) values.push_back(StringTo<T>(piece));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
}

template void SplitByComma(std::vector<std::string>&, std::string_view);
template void SplitByComma(std::vector<bool>&, std::string_view);
template void SplitByComma(std::vector<int>&, std::string_view);
template void SplitByComma(std::vector<unsigned int>&, std::string_view);

std::string EscapeXmlText(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    // clang-format off
    switch (c) {
      case '&':  escaped += "&amp;";  break;
      case '"':  escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      case '<':  escaped += "&lt;";   break;
      case '>':  escaped += "&gt;";   break;
      default:   escaped += c;
    }
    // clang-format on
  }
  return escaped;
}

std::string LocalToUTF8(std::string_view text) {
#ifdef _WIN32
  const int length = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring wide(wideLength, L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), wideLength);
  const int utf8Length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string utf8(utf8Length, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), utf8Length, nullptr,
                      nullptr);
  return utf8;
#else
  return std::string(text);
#endif
}

}  // namespace Orvane
