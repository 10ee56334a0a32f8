#pragma once

// Running an operation against a simulated device, and seeing what it did.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Base/Error.h"
#include "QorNetSDK/SimulatedDevice.h"

namespace Orvane {

using QorNetSDK::Function;
using QorNetSDK::Request;
using QorNetSDK::SimulatedDevice;

using Operation = std::function<bool(unsigned int& error, int userId)>;

/// An operation of the usual shape, `function(out, error, userId, extras...)`.
template <class Callable, class Record, class... Extras>
Operation Into(Record& out, Callable function, Extras... extras) {
  return [=, &out](unsigned int& error, int userId) {
    return function(out, error, userId, extras...);
  };
}

/// The error number before an operation runs, so what one that leaves it alone reports.
inline constexpr unsigned int kUntouched = 777;
/// What a device's channel numbers exceed the client's by, so that a missing conversion shows.
inline constexpr int kChannelShift = 100;

/// All that can be seen of one run of an operation.
struct Observed {
  /// The first request; the test fails if there was none.
  const Request& Sent() const;

  bool result = false;
  unsigned int error = kUntouched;
  std::vector<Request> requests;
  /// Log lines, with the login handle written as "[user]". The two lines that `getLastSDKError`
  /// writes before each logged pair are left out.
  std::vector<std::string> errors;
  std::vector<std::string> debugs;
  Base::Error::ErrorCode lastError;  ///< Both 0 when none was set.
};

Observed Observe(const Operation& operation, SimulatedDevice& device);
/// Against a device that gives this reply and status text to every request.
Observed Answered(const Operation& operation, const std::string& reply,
                  const std::string& status = "");
/// Against a device that fails every request with this SDK error.
Observed Refused(const Operation& operation, std::uint32_t sdkError);

/// The reply buffers that an operation offers, and how it takes the SDK's errors 1001 and 1000.
struct Growth {
  std::uint32_t start = 0;  ///< 0 for one step.
  std::uint32_t step = 0;
  std::uint32_t limit = 0;  ///< 0 for one too large to be worth reaching in a test.
  bool extendedErrors = false;
};

/// Checks that, and gives the run that went to the limit, if any, for a look at its log lines.
Observed ExpectGrowth(const Operation& operation, const Growth& expected);

}  // namespace Orvane
