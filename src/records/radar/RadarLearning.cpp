#include "Orvane/records/radar/RadarLearning.h"

#include "core/JsonWriter.h"

namespace Orvane {

std::string LandformsLearningData::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("landformsLearning", landformsLearning)
        .Write("clearHistoricLandformInfoEnabled", clearHistoricLandformInfoEnabled);
  });
}

std::string LearningEnvironmentData::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Write("enabled", enabled); });
}

}  // namespace Orvane
