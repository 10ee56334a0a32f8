#include "Orvane/records/environment/VegetationDetection.h"

#include "core/JsonGeometry.h"

namespace Orvane {

void VegetationSpectrumSceneList::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    sceneList.clear();
    root.Each("sceneList", "sceneID", sceneList, json::kIfArray);
  });
}

std::string VegetationSpectrumScene::Make() const {
  return json::WriteDocument([&](json::Writer root) { root.Write("sceneID", sceneID); });
}

std::string VegetationManualDetectionCon::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Each("indexList", "index", indexList); });
}

void VegetationManualDetectionStatus::Parse(const std::string& text) {
  json::ReadDocument(text,
                     [&](json::Reader root) { root.Read("status", status, json::kIfPresent); });
}

void AreaTargetPolygon::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    PolygonPoint.clear();
    root.Each("PolygonPoint", PolygonPoint, json::kReadPoint, json::kIfArray);
  });
}

std::string AreaTargetPolygon::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Each("PolygonPoint", PolygonPoint, json::kWritePoint); });
}

}  // namespace Orvane
