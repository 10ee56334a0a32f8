#pragma once

#include "core/Request.h"

namespace Orvane {

/// How the operations on face libraries ask a device.
constexpr request::Options FaceLibraryOptions(const char* operation) {
  return {.errors = request::kExtendedErrors,
          .atLimit = {.debug = {"[zepwirl]failure to ", operation}}};
}

}  // namespace Orvane
