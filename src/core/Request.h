#pragma once

// Asking a device. A `Call` says what is asked, `Options` say how, and `Send` is the one loop that
// grows the reply buffer and reports failures. It holds no lock and is re-entrant.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Orvane/core/Errors.h"
#include "core/Log.h"

struct tagTRV_SDK_XML_CONFIG_OUTPUT;

namespace Orvane::request {

// What is asked ----------------------------------------------------------------------------------

/// What happens when the SDK cannot convert a channel. Either way nothing is sent, the operation is
/// false and its error number is left alone.
enum class Unconvertible { kSilent, kLogged };

/// A client's channel number that goes into a request line as the device's own.
struct Channel {
  explicit Channel(std::integral auto channel, Unconvertible onFailure = Unconvertible::kSilent)
      : number(static_cast<int>(channel)), unconvertible(onFailure) {}

  int number;
  Unconvertible unconvertible;
};

/// The same, with a failed conversion logged and recorded as the last error.
inline Channel LoggedChannel(std::integral auto channel) {
  return Channel(channel, Unconvertible::kLogged);
}

/// One request to a device; made by the functions below.
struct Call {
  enum class Function { kLine, kAbility, kStandardAbility, kStandardConfig };
  using Argument = std::variant<long long, std::string, Channel>;

  Call(Function sdkFunction, std::uint32_t number);
  Call(Call&&) noexcept;
  ~Call();

  Call&& WithBody(std::string text) &&;
  /// A body of the caller's bytes, which must outlive the call and are not copied.
  Call&& WithBorrowedBody(std::string_view bytes) &&;
  /// Unless `valid`, nothing is sent and the error number is `kErrorInvalidArgument`.
  Call&& RefusedUnless(bool valid) &&;

  void Add(long long number);
  void Add(std::string_view text);
  void Add(Channel converted);

  Function function;
  std::uint32_t command;
  std::optional<int> channel;
  std::string_view line;
  std::vector<Argument> arguments;
  std::string body;
  std::string_view borrowedBody;  ///< Unless empty, sent in place of `body`.
  bool refused = false;
};

/// A request line. The fixed text, which must outlive the call, goes as it stands, with an argument
/// in place of each "{}": a number in decimal, a `Channel` converted, a text percent-encoded. A
/// text that would make a path segment "." or ".." is refused.
template <class... Arguments>
Call Line(std::string_view text, const Arguments&... arguments) {
  Call call(Call::Function::kLine, 0);
  call.line = text;
  (call.Add(arguments), ...);
  return call;
}

/// An ability by its type, with the request document if it needs one.
Call Ability(std::uint32_t type, std::string text = {});
Call StandardAbility(std::uint32_t command, std::optional<int> channel = std::nullopt);
Call StandardConfig(std::uint32_t command);

// How it is asked --------------------------------------------------------------------------------

/// The sizes of the reply buffer: `start`, then a `step` more for each attempt, up to `limit`.
struct Buffer {
  std::uint64_t start = 0;  ///< 0 starts with one step.
  std::uint64_t step = 0;
  std::uint64_t limit = 0;
  /// Without a step, the attempts at the one size. With just one, "too small" is a plain failure.
  unsigned int attempts = 1;
};

constexpr Buffer Fixed(std::uint64_t size) { return {.start = size, .limit = size}; }
inline constexpr Buffer kNoBuffer = Fixed(0);

/// The SDK's second numbers for "too small" (1001, beside 43) and "not supported" (1000, for 23).
struct Errors {
  bool growsOn1001 = false;
  bool reports1000As23 = false;
};

inline constexpr Errors kExtendedErrors{.growsOn1001 = true, .reports1000As23 = true};

/// The lengths up to which zero bytes are sent along. A longer text goes whole.
struct Padding {
  std::uint32_t line = 0;
  std::uint32_t body = 0;  ///< Also for the request document of an ability.
};

inline constexpr Padding kPaddedLine{.line = 128};
inline constexpr Padding kPaddedBody{.body = 8192};

struct Timeout {
  std::uint32_t milliseconds = 0;  ///< 0 is the SDK's default.
};

struct StatusBuffer {
  std::uint32_t size = 0;
};

/// A line about a failed operation: `text`, `operation`, then the login handle and the error number
/// in the usual words. Without an operation, `text` is the whole format for those two numbers.
struct Message {
  const char* text = nullptr;
  const char* operation = nullptr;
};

/// What is done about an SDK error, besides storing its number.
struct OnFailure {
  bool logsPair = true;            ///< Logs the category and code of `getLastSDKError`,
  const char* pairText = nullptr;  ///< in this format, or in one that names the SDK function.
  bool setsLastError = true;
  Message debug;
  Message log;
};

inline constexpr OnFailure kNumberOnly{.logsPair = false, .setsLastError = false};

constexpr OnFailure DebugOnly(Message debug) {
  return {.logsPair = false, .setsLastError = false, .debug = debug};
}

/// What is done about a reply that outgrew the limit, besides storing `kErrorReplyTooLarge`.
struct AtLimit {
  Message debug;
  Message log;
  bool setsLastError = false;
};

/// The usual debug line at the limit.
constexpr AtLimit Debug(const char* operation) {
  return {.debug = {"[kvd]failure to ", operation}};
}

/// The usual debug line and error line at the limit.
constexpr AtLimit DebugAndLog(const char* operation) {
  return {.debug = {"[kvd]failure to ", operation}, .log = {"[KVD]Failure to ", operation}};
}

/// An error line for each attempt whose buffer was too small, from the request line and that size.
struct OnTooSmall {
  std::string (*message)(const char* line, std::uint32_t size) = nullptr;
};

/// Debug lines before each attempt and after the one that succeeds.
struct Trace {
  const char* before = nullptr;
  const char* after = nullptr;
};

/// What an operation leaves as its caller passed it, instead of resetting it first.
struct Keeps {
  bool record = false;
  bool error = false;
};

inline constexpr Keeps kKeepRecord{.record = true};
inline constexpr Keeps kKeepError{.error = true};
inline constexpr Keeps kKeepBoth{.record = true, .error = true};

/// A family of operations names its usual options once, and a member varies them through `With`.
struct Options {
  template <class... Changes>
  constexpr Options With(const Changes&... changes) const {
    Options changed = *this;
    (changed.Set(changes), ...);
    return changed;
  }

  Buffer buffer{.step = 16384, .limit = 16384000};
  Errors errors;
  Padding padding;
  Timeout timeout;
  StatusBuffer status;
  OnFailure onFailure;
  AtLimit atLimit;
  OnTooSmall onTooSmall;
  Trace trace;
  Keeps keeps;

 private:
  constexpr void Set(Buffer value) { buffer = value; }
  constexpr void Set(Errors value) { errors = value; }
  constexpr void Set(Padding value) { padding = value; }
  constexpr void Set(Timeout value) { timeout = value; }
  constexpr void Set(StatusBuffer value) { status = value; }
  constexpr void Set(OnFailure value) { onFailure = value; }
  constexpr void Set(AtLimit value) { atLimit = value; }
  constexpr void Set(OnTooSmall value) { onTooSmall = value; }
  constexpr void Set(Trace value) { trace = value; }
  constexpr void Set(Keeps value) { keeps = value; }
};

// Asking -----------------------------------------------------------------------------------------

/// How a request ended, and the texts of its last attempt, which a failed one may have too.
struct Reply {
  enum class Outcome { kAnswered, kNotSent, kFailed, kTooLarge, kOutOfMemory };

  explicit operator bool() const { return outcome == Outcome::kAnswered; }

  Outcome outcome = Outcome::kNotSent;
  std::string text;
  std::string status;
};

Reply Send(unsigned int& error, int userId, const Call& call, const Options& options = {},
           Where where = Where::current());

/// Resets the record, sends the call and parses the reply. True once the device has answered.
template <class Record>
bool Fetch(Record& out, unsigned int& error, int userId, const Call& call,
           const Options& options = {}, Where where = Where::current()) {
  if (!options.keeps.record) out = Record();
  const Reply reply = Send(error, userId, call, options, where);
  if (reply) out.Parse(reply.text);
  return static_cast<bool>(reply);
}

/// `Fetch` where a record that is not present is the failure `kErrorNotSupported`.
template <class Record>
bool FetchPresent(Record& out, unsigned int& error, int userId, const Call& call,
                  const Options& options = {}, Where where = Where::current()) {
  if (!Fetch(out, error, userId, call, options, where)) return false;
  if (!out.present) error = kErrorNotSupported;
  return out.present;
}

/// Hands over the reply's bytes in `replyBuffer` and `replyLength`, leaving the other fields alone.
/// The caller releases the buffer with `operator delete`.
bool FetchBytes(tagTRV_SDK_XML_CONFIG_OUTPUT& out, unsigned int& error, int userId,
                const Call& call, const Options& options, Where where = Where::current());

// For operations that call the SDK besides --------------------------------------------------------

/// The device's number for a channel, for a body or a request document.
std::optional<int> ToDeviceChannel(int userId, Channel channel, Where where = Where::current());

/// Logs the last SDK error's category and code with `format`, and records them as the last error.
void ReportSdkError(const char* format, Where where = Where::current());

}  // namespace Orvane::request
