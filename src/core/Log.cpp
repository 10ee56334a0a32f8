#include "core/Log.h"

#include "Base/Log.h"

namespace Orvane {
namespace {

using Logger = Base::CSingleton<Base::details::CLog>;
using log4cxx::spi::LocationInfo;

LocationInfo Location(Where where) {
  return {where.file_name(), LocationInfo::calcShortFileName(where.file_name()),
          where.function_name(), static_cast<int>(where.line())};
}

}  // namespace

void LogError(const std::string& message, Where where) {
  Logger::Instance().Error("", message, Location(where));
}

void LogInfo(const std::string& message, Where where) {
  Logger::Instance().Info("", message, Location(where));
}

}  // namespace Orvane
