#pragma once

#include <cstdarg>
#include <string>
#include <vector>

#include "Base/Export.h"

namespace Base {

/// UTF-8 text in the local code page. Only Windows has one; elsewhere the text is unchanged.
BASE_API std::string UTF8ToLocal(const std::string& text);

namespace StringUtil {

/// Formats like printf, to any length.
BASE_API std::string FormatString(const char* format, ...);
BASE_API std::string FormatStringV(const char* format, std::va_list arguments);

/// Appends the pieces between separators, empty ones included.
BASE_API void SplitString(std::vector<std::string>& pieces, const std::string& text,
                          const std::string& separator);

/// The text with every occurrence of `from` replaced.
BASE_API std::string StringReplace(const std::string& text, const std::string& from,
                                   const std::string& to);

/// The text without leading and trailing blanks, tabs, carriage returns and line feeds.
BASE_API std::string StringTrim(const std::string& text);

}  // namespace StringUtil
}  // namespace Base
