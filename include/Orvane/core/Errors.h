#pragma once

#include "Orvane/core/Export.h"

namespace Orvane {

// The error numbers that the library itself reports. Any other number is the device SDK's.

/// A text would have changed the request it goes into; nothing was sent.
inline constexpr unsigned int kErrorInvalidArgument = 17;
/// The device does not have the capability.
inline constexpr unsigned int kErrorNotSupported = 23;
/// The reply buffer could not be allocated.
inline constexpr unsigned int kErrorOutOfMemory = 41;
/// The reply is larger than the operation accepts.
inline constexpr unsigned int kErrorReplyTooLarge = 43;

// The categories of `Base::Error::ErrorCode`.

/// The code is the SDK's error number.
inline constexpr int kCategorySdk = 50;
/// The code is the device's own.
inline constexpr int kCategoryDevice = 72;

namespace comm_method {

/// Whether a device's own error code is one that a client can look up.
ORVANE_API bool IsDeviceModuleError(int modelCode);

/// Logs the calling thread's last SDK error and gives it as a category and a code: the device's own
/// code where that can be looked up, else the SDK's number. The last argument is not used.
ORVANE_API void getLastSDKError(int& category, int& code, bool = false);

}  // namespace comm_method
}  // namespace Orvane
