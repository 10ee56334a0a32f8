#pragma once

// The device SDK as Orvane calls it. Callers zero every record before filling it. Unless it says
// otherwise a function returns non-zero on success, and TRV_SDK_GetLastError tells why it did not.

#include <cstdint>

#include "QorNetSDK/Export.h"

inline constexpr std::uint32_t TRV_SDK_PARAMETER_ERROR = 17;
inline constexpr std::uint32_t TRV_SDK_NOT_SUPPORTED = 23;
inline constexpr std::uint32_t TRV_SDK_NOENOUGH_BUF = 43;
inline constexpr std::uint32_t TRV_SDK_UNKNOWN_USER = 47;

/// A request line and its body.
struct tagTRV_SDK_XML_CONFIG_INPUT {
  std::uint32_t size;
  const char* requestLine;
  std::uint32_t requestLineLength;
  const char* body;
  std::uint32_t bodyLength;
  std::uint32_t receiveTimeoutMs;  ///< 0 for the SDK's default.
  std::uint8_t flag;
  std::uint8_t reserved[31];
};

/// Where the reply to a request line and the device's status text go.
struct tagTRV_SDK_XML_CONFIG_OUTPUT {
  std::uint32_t size;
  char* replyBuffer;
  std::uint32_t replyBufferSize;
  std::uint32_t replyLength;  ///< Set by the SDK; after error 43, the size that is needed.
  char* statusBuffer;
  std::uint32_t statusBufferSize;
  std::uint8_t reserved[32];
};

/// A standard-ability query.
struct tagTRV_SDK_STD_ABILITY {
  const void* condition;  ///< A 32-bit channel number, or null.
  std::uint32_t conditionSize;
  char* replyBuffer;
  std::uint32_t replyBufferSize;
  std::uint8_t reserved[44];
};

/// A standard-configuration query.
struct tagTRV_SDK_STD_CONFIG {
  std::uint8_t reservedFront[32];
  char* replyBuffer;
  std::uint32_t replyBufferSize;
  std::uint8_t replyAsText;  ///< 1 asks for the document's text.
  std::uint8_t reserved[23];
};

extern "C" {

QORNETSDK_API int TRV_SDK_STDXMLConfig(int userId, tagTRV_SDK_XML_CONFIG_INPUT* input,
                                       tagTRV_SDK_XML_CONFIG_OUTPUT* output);
QORNETSDK_API int TRV_SDK_GetDeviceAbility(int userId, std::uint32_t abilityType,
                                           const char* request, std::uint32_t requestLength,
                                           char* replyBuffer, std::uint32_t replyBufferSize);
QORNETSDK_API int TRV_SDK_GetSTDAbility(int userId, std::uint32_t command,
                                        tagTRV_SDK_STD_ABILITY* query);
QORNETSDK_API int TRV_SDK_GetSTDConfig(int userId, std::uint32_t command,
                                       tagTRV_SDK_STD_CONFIG* query);

/// Reads a binary configuration record.
QORNETSDK_API int TRV_SDK_GetDVRConfig(int userId, std::uint32_t command, int channel, void* buffer,
                                       std::uint32_t bufferSize, std::uint32_t* returnedSize);

/// With direction 1 the device's number for a client's channel, with 0 the reverse; -1 on failure.
QORNETSDK_API int TRV_SDK_SDKChannelToKORVA(int userId, int channel, int direction);

/// The error of the calling thread's last call; reading does not clear it.
QORNETSDK_API std::uint32_t TRV_SDK_GetLastError();

/// The device's own code for that error and its extension; both stay as they are if it gave none.
QORNETSDK_API void TRV_SDK_GetLastErrorModelCode(int* modelCode, int* extension);

}  // extern "C"
