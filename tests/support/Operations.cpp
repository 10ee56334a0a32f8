/*
 * Runs one operation against a simulated device and gathers its result, requests, log lines and
 * last error in an `Observed`. `Answered` and `Refused` set up a device that treats every request
 * alike, and `ExpectGrowth` combines such runs to check how reply buffers grow.
 */
#include "support/Operations.h"

#include <gtest/gtest.h>

#include "Base/StringUtil.h"
#include "support/LogCapture.h"

namespace Orvane {
namespace {

std::vector<std::string> Comparable(const std::vector<std::string>& lines, int userId) {
  std::vector<std::string> comparable;
  for (const std::string& line : lines) {
    if (line.starts_with("TRV_SDK_GetLastError")) continue;
    comparable.push_back(Base::StringUtil::StringReplace(
        line, "userID = [" + std::to_string(userId) + "]", "userID = [user]"));
  }
  return comparable;
}

/// Against a device that fails the first request and answers the others.
Observed RefusedOnce(const Operation& operation, std::uint32_t sdkError) {
  SimulatedDevice device;
  return Observe(operation, device.Then({.error = sdkError}).Always({}));
}

}  // namespace

const Request& Observed::Sent() const {
  // Static, so that the returned reference stays valid when there was no request.
  static const Request kNone;
  EXPECT_FALSE(requests.empty()) << "nothing was sent";
  return requests.empty() ? kNone : requests.front();
}

Observed Observe(const Operation& operation, SimulatedDevice& device) {
  const LogCapture log;
  // Cleared before the run, so that an error left by an earlier one is not taken for this one's.
  Base::Error::SetLastError({});
  Observed seen;
  seen.result = operation(seen.error, device.Handle());
  seen.requests = device.Requests();
  seen.errors = Comparable(log.Errors(), device.Handle());
  seen.debugs = Comparable(log.Debugs(), device.Handle());
  seen.lastError = Base::Error::GetLastError();
  return seen;
}

Observed Answered(const Operation& operation, const std::string& reply, const std::string& status) {
  SimulatedDevice device;
  return Observe(operation, device.ShiftChannels(kChannelShift).Always({reply, status}));
}

Observed Refused(const Operation& operation, std::uint32_t sdkError) {
  SimulatedDevice device;
  return Observe(operation, device.ShiftChannels(kChannelShift).Always({.error = sdkError}));
}

Observed ExpectGrowth(const Operation& operation, const Growth& expected) {
  const std::uint32_t start = expected.start != 0 ? expected.start : expected.step;
  // Error 43 calls for a larger buffer. With a step of 16384 and no start, the two requests must
  // offer 16384 and 32768.
  const Observed grown = RefusedOnce(operation, 43);
  EXPECT_EQ(grown.Sent().replyBufferSize, start);
  // A missing retry counts as size 0, which fails the check without indexing past the end.
  EXPECT_EQ(grown.requests.size() < 2 ? 0 : grown.requests[1].replyBufferSize,
            start + expected.step);

  const Observed after1001 = RefusedOnce(operation, 1001);
  const bool grewOn1001 = after1001.requests.size() > 1 &&
                          after1001.requests[1].replyBufferSize == start + expected.step;
  EXPECT_EQ(grewOn1001, expected.extendedErrors);
  // An operation that takes its error number by value reports none.
  if (const unsigned int error = Refused(operation, 1000).error; error != kUntouched) {
    // Error 1000 must be reported as 23 by an operation with extended errors, and unchanged by the
    // others.
    EXPECT_EQ(error, expected.extendedErrors ? 23U : 1000U);
  }
  if (expected.limit == 0) return {};

  // Each request now fails with 43, so the operation has to give up by itself, and its last buffer
  // must be exactly the limit.
  Observed atLimit = Refused(operation, 43);
  EXPECT_FALSE(atLimit.result);
  EXPECT_TRUE(atLimit.error == 43 || atLimit.error == kUntouched) << atLimit.error;
  EXPECT_EQ(atLimit.requests.empty() ? 0 : atLimit.requests.back().replyBufferSize, expected.limit);
  return atLimit;
}

}  // namespace Orvane
