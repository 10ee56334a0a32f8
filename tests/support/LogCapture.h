#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

/// Collects the log lines that are written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Errors() const;
  std::vector<std::string> Infos() const;
  std::vector<std::string> Debugs() const;
  /// The name of the source file that the last line is attributed to.
  std::string LastFile() const;
  /// The class and name of the function that the last line is attributed to, such as
  /// "Orvane::AlarmAbility::Parse".
  std::string LastFunction() const;

 private:
  class Appender;
  std::shared_ptr<Appender> appender_;
};

}  // namespace Orvane
