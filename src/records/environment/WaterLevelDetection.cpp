#include "Orvane/records/environment/WaterLevelDetection.h"

#include "records/environment/MeasurementPage.h"

namespace Orvane {
namespace {

void ReadLevel(json::Reader level, waterLevelDetectionData& out) {
  level.With(json::kIfPresent)
      .Read("waterLevel", out.waterLevel)
      .Read("liquidLevelDistance", out.liquidLevelDistance);
}

void ReadItem(json::Reader item, waterLevelDetectionInfo& out) {
  item.Read("time", out.time, json::kIfTyped)
      .With(json::kIfPresent)
      .Read("subEventType", out.subEventType)
      .Read("WaterLevelAlarm", out.WaterLevelAlarm, ReadLevel)
      .Read("WaterLevelDataUpload", out.WaterLevelDataUpload, ReadLevel);
}

}  // namespace

void waterLevelDetectionResult::Parse(const std::string& text) {
  ReadMeasurementPage(text, *this, ReadItem, Where::current());
}

}  // namespace Orvane
