#pragma once

#include "core/Request.h"

namespace Orvane {

/// How the capabilities of smart events are asked for.
constexpr request::Options SmartOptions(const char* operation) {
  return {.errors = request::kExtendedErrors, .atLimit = request::Debug(operation)};
}

}  // namespace Orvane
