#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A command to follow the person in a rectangle, which two of its corners give.
struct ORVANE_API ManualPersonArmingTrack {
  explicit ManualPersonArmingTrack(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  float startPositionX = 0;
  float startPositionY = 0;
  float endPositionX = 0;
  float endPositionY = 0;
  JsonStatus status;  ///< No operation fills it.
};

}  // namespace Orvane
