#pragma once

// The HTTP client. A URL may come from a device, so the client speaks only http and https, checks
// certificates, follows no redirect and uses no proxy. Unless it says otherwise a function returns
// non-zero on success, and NET_UTILS_GetLastError tells why it did not. Any thread may use a
// handle.

#include <cstdint>

#include "QorNetUtils/Export.h"

inline constexpr std::uint32_t NET_UTILS_UNKNOWN_HANDLE = 1;
inline constexpr std::uint32_t NET_UTILS_PARAMETER_ERROR = 2;
inline constexpr std::uint32_t NET_UTILS_OUT_OF_MEMORY = 3;
inline constexpr std::uint32_t NET_UTILS_URL_REFUSED = 4;  ///< Malformed, or not http or https.
inline constexpr std::uint32_t NET_UTILS_CONNECT_FAILED = 5;
inline constexpr std::uint32_t NET_UTILS_TLS_FAILED = 6;
inline constexpr std::uint32_t NET_UTILS_TIMED_OUT = 7;
inline constexpr std::uint32_t NET_UTILS_REPLY_TOO_LARGE = 8;
inline constexpr std::uint32_t NET_UTILS_TRANSFER_FAILED = 9;
// An error number of 400 or more is the status of the server's reply.

/// The parameter that holds the body of later exchanges. With one they are POST, else GET.
inline constexpr std::uint32_t ENUM_HTTP_BODY = 2;

/// How a client logs in. Digest never reveals the password; basic sends it to every host asked.
enum class NET_HTTPCLIENT_AUTH : std::uint32_t { kDigest, kBasic };

/// What a client is created with. The texts are copied.
struct NET_HTTPCLIENT_SETTINGS {
  const char* userName = nullptr;  ///< Null for no login.
  const char* password = nullptr;
  NET_HTTPCLIENT_AUTH auth = NET_HTTPCLIENT_AUTH::kDigest;
  std::uint32_t timeoutMs = 30000;  ///< For a whole exchange; not 0.
  std::uint32_t maxReplyLength = 64 * 1024 * 1024;
};

/// One request and the body of its reply.
struct NET_HTTPCLIENT_EXCHANGE {
  const char* url;
  std::uint32_t urlLength;  ///< Without a terminating zero.
  const char* reply;        ///< The client's; valid until the calling thread's next exchange.
  std::uint32_t replyLength;
  std::uint8_t reserved[20];
};

extern "C" {

/// The handle of a new client, or -1. Null stands for the default settings.
QORNETUTILS_API int NET_HTTPCLIENT_Create(const NET_HTTPCLIENT_SETTINGS* settings);
QORNETUTILS_API int NET_HTTPCLIENT_Destroy(int handle);

/// Copies `input` into a parameter; a length of 0 clears it. The last two arguments are reserved.
QORNETUTILS_API int NET_HTTPCLIENT_SetParam(int handle, std::uint32_t kind, const void* input,
                                            std::uint32_t inputLength, void*, std::uint32_t);

/// Runs an exchange on a connection of its own. A status of 400 or more is a failure.
QORNETUTILS_API int NET_HTTPCLIENT_ShortLinkExchange(int handle, NET_HTTPCLIENT_EXCHANGE* exchange);

/// The error of the calling thread's last call; reading does not clear it.
QORNETUTILS_API std::uint32_t NET_UTILS_GetLastError();

}  // extern "C"
