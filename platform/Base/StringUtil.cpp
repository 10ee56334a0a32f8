#include "Base/StringUtil.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Base {

std::string UTF8ToLocal(const std::string& text) {
#ifdef _WIN32
  const int length = static_cast<int>(text.size());
  const int wideLength = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  std::wstring wide(wideLength, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), wideLength);
  const int localLength =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string local(localLength, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, local.data(), localLength, nullptr,
                      nullptr);
  return local;
#else
  return text;
#endif
}

namespace StringUtil {

std::string FormatString(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::string text = FormatStringV(format, arguments);
  va_end(arguments);
  return text;
}

std::string FormatStringV(const char* format, std::va_list arguments) {
  if (format == nullptr) return {};
  std::va_list measured;
  va_copy(measured, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measured);
  va_end(measured);
  if (length <= 0) return {};

  std::string text(length, '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

void SplitString(std::vector<std::string>& pieces, const std::string& text,
                 const std::string& separator) {
  std::size_t start = 0;
  while (!separator.empty()) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string::npos) break;
    pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  pieces.push_back(text.substr(start));
}

std::string StringReplace(const std::string& text, const std::string& from, const std::string& to) {
  std::string result;
  std::size_t start = 0;
  while (!from.empty()) {
    const std::size_t hit = text.find(from, start);
    if (hit == std::string::npos) break;
    result.append(text, start, hit - start).append(to);
    start = hit + from.size();
  }
  return result.append(text, start);
}

std::string StringTrim(const std::string& text) {
  constexpr char kBlanks[] = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace StringUtil
}  // namespace Base
