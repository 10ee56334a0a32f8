#pragma once

#include <log4cxx/spi/location/locationinfo.h>

#include <string>

#include "Base/Export.h"

namespace Base {

/// The one instance of `T` in the process.
template <class T>
class CSingleton {
 public:
  BASE_API static T& Instance();
};

namespace details {

/// Writes to the log4cxx logger `name`, or to the logger "Base" when the name is empty. While the
/// client has configured no appender, errors go to stderr and the other levels nowhere.
class BASE_API CLog {
 public:
  using Location = log4cxx::spi::LocationInfo;

  void Error(const std::string& name, const std::string& message, const Location& where);
  void Info(const std::string& name, const std::string& message, const Location& where);
  void Debug(const std::string& name, const std::string& message, const Location& where);
};

}  // namespace details
}  // namespace Base
