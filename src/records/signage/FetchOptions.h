#pragma once

#include "core/Request.h"

namespace Orvane::signage {

/// What stands before an operation's name in the lines about a reply that is too large.
struct LogTexts {
  const char* debug = "[kvd]failure to CCapabilityApp::";
  const char* log = "[KVD]Failure to CCapabilityApp::";
};

/// How a publishing server is asked for a document. Only a failure writes the error number.
constexpr request::Options FetchOptions(const char* operation, LogTexts texts = {}) {
  return {.buffer = {.step = 10240, .limit = 1024000},
          .errors = request::kExtendedErrors,
          .atLimit = {.debug = {texts.debug, operation}, .log = {texts.log, operation}},
          .keeps = request::kKeepError};
}

}  // namespace Orvane::signage
