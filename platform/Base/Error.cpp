#include "Base/Error.h"

namespace Base::Error {
namespace {

thread_local ErrorCode lastError;

}  // namespace

void SetLastError(const ErrorCode& error) { lastError = error; }

ErrorCode GetLastError() { return lastError; }

}  // namespace Base::Error
