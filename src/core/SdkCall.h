#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "QorNetSDK/QorNetSDK.h"

namespace Orvane::sdk {

/// A second number for "the buffer is too small".
inline constexpr std::uint32_t kAlsoTooSmall = 1001;
/// A second number for "not supported".
inline constexpr std::uint32_t kAlsoNotSupported = 1000;

struct Transfer {
  bool succeeded = false;
  std::uint32_t replyLength = 0;  ///< What the SDK claims, which may be more than the buffer holds.
};

/// Sends a request line once. An empty body or buffer goes as a null pointer.
inline Transfer SendLine(int userId, const std::string& line, std::string_view body,
                         std::span<char> reply, std::span<char> status, std::uint32_t timeoutMs,
                         bool flag = false) {
  tagTRV_SDK_XML_CONFIG_INPUT input{.size = sizeof(input),
                                    .requestLine = line.c_str(),
                                    .requestLineLength = static_cast<std::uint32_t>(line.size()),
                                    .body = body.empty() ? nullptr : body.data(),
                                    .bodyLength = static_cast<std::uint32_t>(body.size()),
                                    .receiveTimeoutMs = timeoutMs,
                                    .flag = flag};
  tagTRV_SDK_XML_CONFIG_OUTPUT output{
      .size = sizeof(output),
      .replyBuffer = reply.empty() ? nullptr : reply.data(),
      .replyBufferSize = static_cast<std::uint32_t>(reply.size()),
      .statusBuffer = status.empty() ? nullptr : status.data(),
      .statusBufferSize = static_cast<std::uint32_t>(status.size())};
  const bool succeeded = TRV_SDK_STDXMLConfig(userId, &input, &output) != 0;
  return {succeeded, output.replyLength};
}

/// The text in a buffer: up to its first zero byte, and never past its end.
inline std::string TextIn(std::span<const char> buffer) {
  const std::string_view bytes(buffer.data(), buffer.size());
  return std::string(bytes.substr(0, bytes.find('\0')));
}

}  // namespace Orvane::sdk
