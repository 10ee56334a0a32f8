#pragma once

#include "core/Request.h"

namespace Orvane::signage {

/// How a publishing server is asked for a document. Only a failure writes the error number.
constexpr request::Options FetchOptions(const char* operation) {
  return {.buffer = {.step = 10240, .limit = 1024000},
          .errors = request::kExtendedErrors,
          .atLimit = request::DebugAndLog(operation),
          .keeps = request::kKeepError};
}

}  // namespace Orvane::signage
