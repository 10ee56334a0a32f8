#include <log4cxx/logger.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "Base/GuidUtil.h"
#include "Base/Log.h"
#include "Base/StringUtil.h"
#include "Base/TimeUtil.h"
#include "Tvk/Debug.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using namespace Base::StringUtil;
using Base::TimeUtil::ISODatetime2TimeT;

TEST(StringUtil, SplitsReplacesAndTrims) {
  std::vector<std::string> pieces = {"kept"};
  SplitString(pieces, "a//b/", "/");
  SplitString(pieces, "c/d", "");

  EXPECT_EQ(pieces, Texts("kept", "a", "", "b", "", "c/d"));
  EXPECT_EQ(Texts(StringReplace("aXaX", "a", "aa"), StringReplace("a", "", "b")),
            Texts("aaXaaX", "a"));
  EXPECT_EQ(Texts(StringTrim(" \t\r\na b\n"), StringTrim(" ")), Texts("a b", ""));
  EXPECT_EQ(FormatString("%s|%d", std::string(5000, 'x').c_str(), 7).substr(4999), "x|7");
}

TEST(TimeUtil, ReadsZonesAndFractions) {
  constexpr std::int64_t kNoonUtc = 1715947200;
  for (const char* text : {"2024-05-17T12:00:00Z", "2024-05-17T20:00:00.250+08:00",
                           "2024-05-17T08:30:00-0330", " 2024-05-17T13:00:00+01\n"}) {
    EXPECT_EQ(ISODatetime2TimeT(text), kNoonUtc) << text;
  }
  for (const char* text : {"", "2024-05-17", "2023-02-29T12:00:00Z", "2024-05-17T24:00:00Z",
                           "2024-05-17T12:00:00+8"}) {
    EXPECT_EQ(ISODatetime2TimeT(text), 0) << text;
  }

  setenv("TZ", "EAST-2", 1);
  tzset();
  EXPECT_EQ(ISODatetime2TimeT("2024-05-17T14:00:00"), kNoonUtc) << "no zone means local time";
}

TEST(GuidUtil, GivesFreshIdentifiers) {
  const std::string id = Base::GuidUtil::Create32SearchID();
  EXPECT_EQ(id.size(), 32U);
  EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(id, Base::GuidUtil::Create32SearchID());
}

TEST(LastError, BelongsToItsThread) {
  Base::Error::SetLastError({50, 7});
  std::thread([] { Base::Error::SetLastError({72, 8}); }).join();
  EXPECT_EQ(Base::Error::GetLastError(), (Base::Error::ErrorCode{50, 7}));
}

TEST(Log, FallsBackToStderrForErrorsOnly) {
  const log4cxx::LoggerPtr root = log4cxx::Logger::getRootLogger();
  const log4cxx::AppenderList appenders = root->getAllAppenders();
  for (const auto& appender : appenders) root->removeAppender(appender);

  testing::internal::CaptureStderr();
  auto& log = Base::CSingleton<Base::details::CLog>::Instance();
  log.Error("", "100%s sure", {"src/File.cpp", "File.cpp", "Function", 12});
  log.Info("", "unseen", {});
  TVK_OutputDebug("unseen %d", 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR File.cpp:12 100%s sure\n");

  for (const auto& appender : appenders) root->addAppender(appender);
}

}  // namespace
}  // namespace Orvane
