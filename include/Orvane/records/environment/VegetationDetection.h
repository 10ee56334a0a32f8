#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The scenes in which a device analyses the spectrum of vegetation.
struct ORVANE_API VegetationSpectrumSceneList {
  explicit VegetationSpectrumSceneList(const std::string& text = "") { Parse(text); }
  /// Any JSON text replaces the list.
  void Parse(const std::string& text);

  std::vector<int> sceneList;
};

/// A request that names one of those scenes.
struct ORVANE_API VegetationSpectrumScene {
  std::string Make() const;

  int sceneID = 0;
};

/// A command to measure indexes of vegetation now.
struct ORVANE_API VegetationManualDetectionCon {
  std::string Make() const;

  std::vector<std::string> indexList;
};

/// How far such a measurement has come.
struct ORVANE_API VegetationManualDetectionStatus {
  void Parse(const std::string& text);

  std::string status;
};

/// One corner of an `AreaTargetPolygon`.
struct ORVANE_API AreaTargetPolygonPoint {
  bool operator==(const AreaTargetPolygonPoint&) const = default;

  float x = 0;
  float y = 0;
};

/// The outline of a target area.
struct ORVANE_API AreaTargetPolygon {
  explicit AreaTargetPolygon(const std::string& text = "") { Parse(text); }
  /// Any JSON text replaces the corners.
  void Parse(const std::string& text);
  std::string Make() const;

  std::vector<AreaTargetPolygonPoint> PolygonPoint;
};

}  // namespace Orvane
