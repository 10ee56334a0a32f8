#include "Base/Log.h"

#include <log4cxx/logger.h>

#include <cstdio>

namespace Base {

template <class T>
T& CSingleton<T>::Instance() {
  static T instance;
  return instance;
}

template class CSingleton<details::CLog>;

namespace details {
namespace {

bool HasAppender(log4cxx::LoggerPtr logger) {
  for (; logger; logger = logger->getParent()) {
    if (!logger->getAllAppenders().empty()) return true;
  }
  return false;
}

/// False when there is no appender to take the line.
bool Write(const log4cxx::LevelPtr& level, const std::string& name, const std::string& message,
           const CLog::Location& where) {
  const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger(name.empty() ? "Base" : name);
  if (!HasAppender(logger)) return false;
  logger->log(level, message, where);
  return true;
}

}  // namespace

void CLog::Error(const std::string& name, const std::string& message, const Location& where) {
  if (Write(log4cxx::Level::getError(), name, message, where)) return;
  std::fprintf(stderr, "ERROR %s:%d %s\n", where.getShortFileName(), where.getLineNumber(),
               message.c_str());
}

void CLog::Info(const std::string& name, const std::string& message, const Location& where) {
  Write(log4cxx::Level::getInfo(), name, message, where);
}

void CLog::Debug(const std::string& name, const std::string& message, const Location& where) {
  Write(log4cxx::Level::getDebug(), name, message, where);
}

}  // namespace details
}  // namespace Base
