#include "Tvk/Debug.h"

#include "Base/Log.h"
#include "Base/StringUtil.h"

void TVK_OutputDebug(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const std::string line = Base::StringUtil::FormatStringV(format, arguments);
  va_end(arguments);
  Base::CSingleton<Base::details::CLog>::Instance().Debug("", line, {});
}
