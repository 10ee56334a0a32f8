#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A command to measure the temperature at one point of the picture.
struct ORVANE_API ManualClickThermometry {
  explicit ManualClickThermometry(const std::string& text = "") { Parse(text); }
  /// Reads only the status.
  void Parse(const std::string& text);
  std::string Make() const;

  JsonStatus status;
  float positionX = 0;
  float positionY = 0;
};

}  // namespace Orvane
