/*
 * Hooks an appender into log4cxx's root logger for as long as a `LogCapture` lives, and sorts the
 * messages it gets by level. The logger calls `append`, perhaps from another thread than the one
 * that reads, so all access to the stored lines goes through one mutex and readers get copies.
 */
#include "support/LogCapture.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include <map>
#include <mutex>

namespace Orvane {

class LogCapture::Appender : public log4cxx::AppenderSkeleton {
 public:
  std::vector<std::string> Lines(int level) {
    const std::lock_guard lock(mutex_);
    // Adds an empty entry for a level without lines, so a quiet level gives an empty list.
    return lines_[level];
  }

  std::string LastFile() {
    const std::lock_guard lock(mutex_);
    return lastFile_;
  }

  std::string LastFunction() {
    const std::lock_guard lock(mutex_);
    return lastFunction_;
  }

  void close() override {}
  // Messages are stored as they are, without a layout to format them.
  bool requiresLayout() const override { return false; }

 private:
  void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override {
    const std::lock_guard lock(mutex_);
    lines_[event->getLevel()->toInt()].push_back(event->getMessage());
    const log4cxx::spi::LocationInfo& where = event->getLocationInformation();
    lastFile_ = where.getShortFileName();
    lastFunction_ = where.getClassName() + "::" + where.getMethodName();
  }

  std::mutex mutex_;
  std::map<int, std::vector<std::string>> lines_;
  std::string lastFile_;
  std::string lastFunction_;
};

LogCapture::LogCapture() : appender_(std::make_shared<Appender>()) {
  log4cxx::Logger::getRootLogger()->addAppender(appender_);
}

// The logger shares ownership of the appender, which would go on collecting if it were not removed
// here.
LogCapture::~LogCapture() { log4cxx::Logger::getRootLogger()->removeAppender(appender_); }

std::vector<std::string> LogCapture::Errors() const {
  // Matches this level exactly, so lines of a higher level such as FATAL are not among them.
  return appender_->Lines(log4cxx::Level::ERROR_INT);
}

std::vector<std::string> LogCapture::Infos() const {
  return appender_->Lines(log4cxx::Level::INFO_INT);
}

std::vector<std::string> LogCapture::Debugs() const {
  return appender_->Lines(log4cxx::Level::DEBUG_INT);
}

std::string LogCapture::LastFile() const { return appender_->LastFile(); }

std::string LogCapture::LastFunction() const { return appender_->LastFunction(); }

}  // namespace Orvane
