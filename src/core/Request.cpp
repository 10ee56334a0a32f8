#include "core/Request.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>

#include "Base/Error.h"
#include "core/FunctionRef.h"
#include "core/RequestLine.h"
#include "core/SdkCall.h"

namespace Orvane::request {
namespace {

using Outcome = Reply::Outcome;

/// Zeroed memory from `calloc`, so that a large buffer costs only the pages that are written.
class ZeroedBuffer {
 public:
  explicit ZeroedBuffer(std::size_t size)
      : bytes_(size == 0 ? nullptr : static_cast<char*>(std::calloc(size, 1))), size_(size) {
    if (size != 0 && !bytes_) throw std::bad_alloc();
  }

  std::span<char> Bytes() const { return {bytes_.get(), size_}; }

 private:
  struct Deleter {
    void operator()(char* bytes) const { std::free(bytes); }
  };

  std::unique_ptr<char, Deleter> bytes_;
  std::size_t size_;
};

constexpr std::string_view kGap = "{}";

bool HasAGapPerArgument(const Call& call) {
  std::size_t gaps = 0;
  for (auto at = call.line.find(kGap); at != call.line.npos; at = call.line.find(kGap, at + 1))
    ++gaps;
  return gaps == call.arguments.size();
}

/// The line with its arguments filled in, unless a channel cannot be converted.
std::optional<std::string> FillLine(int userId, const Call& call, Where where) {
  std::string line;
  std::string_view rest = call.line;
  for (const Call::Argument& argument : call.arguments) {
    const std::size_t gap = rest.find(kGap);
    line += rest.substr(0, gap);
    rest = rest.substr(gap + kGap.size());
    if (const auto* channel = std::get_if<Channel>(&argument)) {
      const std::optional<int> converted = ToDeviceChannel(userId, *channel, where);
      if (!converted) return std::nullopt;
      line += std::to_string(*converted);
    } else if (const auto* text = std::get_if<std::string>(&argument)) {
      line += PercentEncoded(*text);
    } else {
      line += std::to_string(std::get<long long>(argument));
    }
  }
  return line.append(rest);
}

std::string Padded(std::string text, std::uint32_t length) {
  if (text.size() < length) text.resize(length);
  return text;
}

const char* UsualPairText(Call::Function function) {
  switch (function) {
    case Call::Function::kAbility:
      return "TRV_SDK_GetDeviceAbility failed, [%d]-[%d].";
    case Call::Function::kStandardAbility:
      return "TRV_SDK_GetSTDAbility failed, [%d]-[%d].";
    case Call::Function::kStandardConfig:
      return "TRV_SDK_GetSTDConfig failed, [%d]-[%d].";
    case Call::Function::kLine:
      break;
  }
  return "TRV_SDK_STDXMLConfig failed, [%d]-[%d].";
}

Base::Error::ErrorCode LastSdkError() {
  Base::Error::ErrorCode pair;
  comm_method::getLastSDKError(pair.category, pair.code);
  return pair;
}

/// One operation's exchange with a device, from the first attempt to the report.
class Exchange {
 public:
  /// Takes the reply buffer of a successful attempt and the length that the SDK claims.
  using Receiver = FunctionRef<void(std::span<const char> buffer, std::uint32_t length)>;

  Exchange(unsigned int& error, int userId, const Call& call, const Options& options, Where where)
      : error_(error), userId_(userId), call_(call), options_(options), where_(where) {}

  /// Without a receiver the reply is taken as text.
  Reply Run(const Receiver* receive) {
    if (!options_.keeps.error) error_ = 0;
    try {
      if (Prepare()) reply_.outcome = Repeat(receive);
    } catch (const std::bad_alloc&) {
      error_ = kErrorOutOfMemory;
      reply_.outcome = Outcome::kOutOfMemory;
    }
    return std::move(reply_);
  }

 private:
  bool Prepare() {
    if (!HasAGapPerArgument(call_)) return Refuse();
    const std::optional<std::string> line = FillLine(userId_, call_, where_);
    if (!line) return false;
    if (call_.refused || HasDotSegment(*line)) return Refuse();
    line_ = Padded(*line, options_.padding.line);
    body_ = call_.borrowedBody.empty() ? call_.body : call_.borrowedBody;
    if (body_.size() < options_.padding.body) {
      paddedBody_ = Padded(std::string(body_), options_.padding.body);
      body_ = paddedBody_;
    }
    return true;
  }

  bool Refuse() {
    error_ = kErrorInvalidArgument;
    return false;
  }

  Outcome Repeat(const Receiver* receive) {
    const Buffer& buffer = options_.buffer;
    const bool retries = buffer.step != 0 || buffer.attempts > 1;
    const std::uint64_t limit =
        std::min<std::uint64_t>(buffer.limit, std::numeric_limits<std::uint32_t>::max());
    std::uint64_t size = buffer.start != 0 ? buffer.start : buffer.step;
    const auto allowed = [&](unsigned int made, std::uint64_t next) {
      return next <= limit && (buffer.step != 0 || made < buffer.attempts);
    };
    for (unsigned int made = 0; allowed(made, size); ++made, size += buffer.step) {
      const bool last = !retries || !allowed(made + 1, size + buffer.step);
      const std::optional<std::uint32_t> failure =
          Attempt(static_cast<std::size_t>(size), last, receive);
      if (!failure) return Outcome::kAnswered;
      if (!IsTooSmall(*failure) || !retries) return ReportFailure(*failure);
      if (const auto message = options_.onTooSmall.message) {
        LogError(message(line_.c_str(), static_cast<std::uint32_t>(size)), where_);
      }
    }
    return ReportLimit();
  }

  bool IsTooSmall(std::uint32_t failure) const {
    return failure == TRV_SDK_NOENOUGH_BUF ||
           (failure == sdk::kAlsoTooSmall && options_.errors.growsOn1001);
  }

  /// The SDK's error number when the attempt fails. The texts are kept from the attempt that ends
  /// the exchange only: copying a partly filled buffer after each "too small" would cost the
  /// square of the reply.
  std::optional<std::uint32_t> Attempt(std::size_t size, bool last, const Receiver* receive) {
    const ZeroedBuffer reply(size);
    const ZeroedBuffer status(options_.status.size);
    if (options_.trace.before) TVK_OutputDebug("%s", options_.trace.before);
    const sdk::Transfer transfer = CallSdk(reply.Bytes(), status.Bytes());
    const std::uint32_t failure = transfer.succeeded ? 0 : TRV_SDK_GetLastError();

    if (transfer.succeeded || last || !IsTooSmall(failure)) {
      reply_.status = sdk::TextIn(status.Bytes());
      if (receive == nullptr) reply_.text = sdk::TextIn(reply.Bytes());
    }
    if (!transfer.succeeded) return failure;
    if (options_.trace.after) TVK_OutputDebug("%s", options_.trace.after);
    if (receive != nullptr) (*receive)(reply.Bytes(), transfer.replyLength);
    return std::nullopt;
  }

  sdk::Transfer CallSdk(std::span<char> reply, std::span<char> status) const {
    const auto size = static_cast<std::uint32_t>(reply.size());
    switch (call_.function) {
      case Call::Function::kAbility:
        return {TRV_SDK_GetDeviceAbility(
                    userId_, call_.command, body_.empty() ? nullptr : body_.data(),
                    static_cast<std::uint32_t>(body_.size()), reply.data(), size) != 0};
      case Call::Function::kStandardAbility: {
        tagTRV_SDK_STD_ABILITY query{.replyBuffer = reply.data(), .replyBufferSize = size};
        if (call_.channel) {
          query.condition = &*call_.channel;
          query.conditionSize = sizeof(*call_.channel);
        }
        return {TRV_SDK_GetSTDAbility(userId_, call_.command, &query) != 0};
      }
      case Call::Function::kStandardConfig: {
        tagTRV_SDK_STD_CONFIG query{
            .replyBuffer = reply.data(), .replyBufferSize = size, .replyAsText = 1};
        return {TRV_SDK_GetSTDConfig(userId_, call_.command, &query) != 0};
      }
      case Call::Function::kLine:
        break;
    }
    return sdk::SendLine(userId_, line_, body_, reply, status, options_.timeout.milliseconds);
  }

  Outcome ReportFailure(std::uint32_t number) {
    const OnFailure& report = options_.onFailure;
    const bool unsupported = number == sdk::kAlsoNotSupported && options_.errors.reports1000As23;
    error_ = unsupported ? kErrorNotSupported : number;
    if (report.logsPair || report.setsLastError) {
      const Base::Error::ErrorCode pair = LastSdkError();
      const char* format = report.pairText ? report.pairText : UsualPairText(call_.function);
      if (report.logsPair) LogError(FormatString(format, pair.category, pair.code), where_);
      if (report.setsLastError) Base::Error::SetLastError(pair);
    }
    Say(report.debug, report.log);
    return Outcome::kFailed;
  }

  Outcome ReportLimit() {
    const AtLimit& report = options_.atLimit;
    error_ = kErrorReplyTooLarge;
    Say(report.debug, report.log);
    if (report.setsLastError) Base::Error::SetLastError({kCategorySdk, kErrorReplyTooLarge});
    return Outcome::kTooLarge;
  }

  void Say(Message debug, Message log) const {
    if (debug.text != nullptr) TVK_OutputDebug("%s", Format(debug).c_str());
    if (log.text != nullptr) LogError(Format(log), where_);
  }

  std::string Format(Message message) const {
    if (message.operation == nullptr) return FormatString(message.text, userId_, error_);
    return FormatString("%s%s, userID = [%d], error code = [%d]", message.text, message.operation,
                        userId_, error_);
  }

  unsigned int& error_;
  int userId_;
  const Call& call_;
  const Options& options_;
  Where where_;
  std::string line_;
  std::string paddedBody_;
  std::string_view body_;  ///< Of the call, or of `paddedBody_`.
  Reply reply_;
};

}  // namespace

Call::Call(Function sdkFunction, std::uint32_t number) : function(sdkFunction), command(number) {}
Call::Call(Call&&) noexcept = default;
Call::~Call() = default;

Call&& Call::WithBody(std::string text) && {
  body = std::move(text);
  return std::move(*this);
}

Call&& Call::WithBorrowedBody(std::string_view bytes) && {
  borrowedBody = bytes;
  return std::move(*this);
}

Call&& Call::RefusedUnless(bool valid) && {
  refused |= !valid;
  return std::move(*this);
}

void Call::Add(long long number) { arguments.emplace_back(number); }

void Call::Add(std::string_view text) { arguments.emplace_back(std::string(text)); }

void Call::Add(Channel converted) { arguments.emplace_back(converted); }

Call Ability(std::uint32_t type, std::string text) {
  return Call(Call::Function::kAbility, type).WithBody(std::move(text));
}

Call StandardAbility(std::uint32_t command, std::optional<int> channel) {
  Call call(Call::Function::kStandardAbility, command);
  call.channel = channel;
  return call;
}

Call StandardConfig(std::uint32_t command) { return {Call::Function::kStandardConfig, command}; }

Reply Send(unsigned int& error, int userId, const Call& call, const Options& options, Where where) {
  return Exchange(error, userId, call, options, where).Run(nullptr);
}

bool FetchBytes(tagTRV_SDK_XML_CONFIG_OUTPUT& out, unsigned int& error, int userId,
                const Call& call, const Options& options, Where where) {
  const auto handOver = [&](std::span<const char> buffer, std::uint32_t length) {
    length = std::min(length, static_cast<std::uint32_t>(buffer.size()));
    out.replyBuffer = static_cast<char*>(::operator new(length));
    out.replyLength = length;
    std::copy_n(buffer.data(), length, out.replyBuffer);
  };
  const Exchange::Receiver receive = handOver;
  return static_cast<bool>(Exchange(error, userId, call, options, where).Run(&receive));
}

std::optional<int> ToDeviceChannel(int userId, Channel channel, Where where) {
  const int converted = TRV_SDK_SDKChannelToKORVA(userId, channel.number, 1);
  if (converted != -1) return converted;
  if (channel.unconvertible == Unconvertible::kLogged) {
    ReportSdkError("TRV_SDK_SDKChannelToKORVA failed, [%d]-[%d].", where);
  }
  return std::nullopt;
}

void ReportSdkError(const char* format, Where where) {
  const Base::Error::ErrorCode pair = LastSdkError();
  LogError(FormatString(format, pair.category, pair.code), where);
  Base::Error::SetLastError(pair);
}

}  // namespace Orvane::request
