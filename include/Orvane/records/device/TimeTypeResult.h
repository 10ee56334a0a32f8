#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The kind of time that a device keeps.
struct ORVANE_API TimeTypeResult {
  explicit TimeTypeResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::string type;
};

}  // namespace Orvane
