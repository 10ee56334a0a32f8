#pragma once

// The usual ways in which the operations of `ConfigCapXML` ask a device. A request line always goes
// with its true length; only some bodies are padded.

#include "core/Request.h"

namespace Orvane::config_cap {

// How the debug line of a failure begins; the operation's name follows.
inline constexpr char kFailureTo[] = "Failure to CCapabilityXML::";
inline constexpr char kTaggedFailureTo[] = "[vuq]Failure to CCapabilityXML::";

/// Any failure gives a debug line and nothing else.
constexpr request::Options Quiet(const char* operation, const char* opening = kFailureTo) {
  return {.onFailure = request::DebugOnly({opening, operation}),
          .atLimit = {.debug = {opening, operation}}};
}

/// An SDK error is logged and becomes the last error; a reply past the limit gives a debug line.
constexpr request::Options Logged(const char* operation, const char* opening = kFailureTo) {
  return {.atLimit = {.debug = {opening, operation}}};
}

/// A command to one channel, which leaves the error number alone unless the SDK fails, and says
/// nothing at the limit.
inline constexpr request::Options kChannelCommand{.keeps = request::kKeepError};

inline constexpr request::Buffer kLargeBuffer{.step = 122880, .limit = 122880000};
inline constexpr request::StatusBuffer kStatusBuffer{8192};
inline constexpr request::Timeout kHalfMinute{30000};
inline constexpr request::Timeout kTwoMinutes{120000};

/// Sends a padded body, and reads the reply into the caller's record without resetting that.
constexpr request::Options Setting(const char* operation) {
  return Logged(operation).With(kLargeBuffer, request::kPaddedBody, request::kKeepRecord);
}

}  // namespace Orvane::config_cap
