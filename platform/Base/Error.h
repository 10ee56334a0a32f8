#pragma once

#include "Base/Export.h"

namespace Base::Error {

/// An error and the module that its number belongs to.
struct ErrorCode {
  bool operator==(const ErrorCode&) const = default;

  int category = 0;
  int code = 0;
};

/// Records the calling thread's last error.
BASE_API void SetLastError(const ErrorCode& error);

/// The calling thread's last error; reading does not clear it.
BASE_API ErrorCode GetLastError();

}  // namespace Base::Error
