#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The zones that a radar supports.
struct ORVANE_API ZoneCapab {
  explicit ZoneCapab(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int idMin = 0;
  int idMax = 0;
  bool isSptCoordinateDistance = false;
  JsonStatus status;
};

/// The limits of the detection range. A limit that is reported as 0 keeps its earlier value.
struct ORVANE_API DetectInfoCapab {
  explicit DetectInfoCapab(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int angleMin = 0;
  int angleMax = 0;
  int distanceMin = 0;
  int distanceMax = 0;
  JsonStatus status;
};

/// The detection range.
struct ORVANE_API DetectInfoCfg {
  explicit DetectInfoCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  float angle = 0;
  float distance = 0;
  JsonStatus status;
};

/// The detection range with the radar's heading and pitch.
struct ORVANE_API RadarDetectInfo {
  explicit RadarDetectInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  double angle = 0;
  double distance = 0;
  double towards = 0;
  double pitchAngle = 0;
  JsonStatus status;
};

/// How sensitive a lidar is.
struct ORVANE_API RadarSensitivityCfg {
  explicit RadarSensitivityCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  std::string detectMethod;
  std::string indoorOrOutdoorMode;
  std::string mode;
  std::string detectSensitivity;
  JsonStatus status;
};

}  // namespace Orvane
