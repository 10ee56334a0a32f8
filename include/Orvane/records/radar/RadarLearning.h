#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A command for learning the terrain.
struct ORVANE_API LandformsLearningData {
  explicit LandformsLearningData(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  std::string landformsLearning;
  bool clearHistoricLandformInfoEnabled = false;
};

/// A request to switch the learning of the environment on or off.
struct ORVANE_API LearningEnvironmentData {
  explicit LearningEnvironmentData(const std::string& /*ignored*/ = "") {}
  std::string Make() const;

  bool enabled = false;
};

}  // namespace Orvane
