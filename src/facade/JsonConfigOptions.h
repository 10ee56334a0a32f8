#pragma once

// The usual ways in which the operations of `JsonConfigApp` ask a device.

#include "core/Request.h"

namespace Orvane::json_config {

using Outcome = request::Reply::Outcome;

inline constexpr request::Options kKeeping{.keeps = request::kKeepRecord};
inline constexpr request::Options kPadded{.padding = request::kPaddedBody};

inline constexpr request::Timeout kHalfMinute{30000};
inline constexpr request::Timeout kOneMinute{60000};

/// For a package of pictures, which is large and takes the device long to send.
constexpr request::Options DataPackage(const char* operation) {
  return {.buffer = {.step = 1048576, .limit = 1048576000},
          .timeout = {120000},
          .atLimit = {.debug = {"[brefon]failure to ", operation}}};
}

/// Sends a call whose reply nobody reads.
inline bool Command(unsigned int& error, int userId, const request::Call& call,
                    const request::Options& options = {}, Where where = Where::current()) {
  return static_cast<bool>(request::Send(error, userId, call, options, where));
}

}  // namespace Orvane::json_config
