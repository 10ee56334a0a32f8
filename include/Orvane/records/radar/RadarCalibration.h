#pragma once

// Calibration teaches a radar which position of a camera shows which of its own positions.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The chosen calibration mode.
struct ORVANE_API RadarCalibratingMode {
  explicit RadarCalibratingMode(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string mode;
  JsonStatus status;
};

/// The calibration modes that a radar offers.
struct ORVANE_API RadarCalibratingModeAbility {
  explicit RadarCalibratingModeAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  std::vector<std::string> modeList;  ///< Replaced by each document, not appended to.
  JsonStatus status;
};

/// The calibration methods on offer, and the limits of calibration by GPS.
struct ORVANE_API RardarManualCalibratingAbility {
  explicit RardarManualCalibratingAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  std::vector<std::string> calibrateMethodOpt;
  bool isSupportTargetCfg = false;
  int radarLongitudeMin = 0;
  int radarLongitudeMax = 0;
  int radarLatitudeMin = 0;
  int radarLatitudeMax = 0;
  int radarDirectionMin = 0;
  int radarDirectionMax = 0;
  int ipcLongitudeMin = 0;
  int ipcLongitudeMax = 0;
  int ipcLatitudeMin = 0;
  int ipcLatitudeMax = 0;
  int IPCDirectionMin = 0;
  int IPCDirectionMax = 0;
  int compensateElevationMin = 0;
  int compensateElevationMax = 0;
  int compensateAzimuthMin = 0;
  int compensateAzimuthMax = 0;
  int compensateAbsoluteZoomMin = 0;
  int compensateAbsoluteZoomMax = 0;
  JsonStatus status;
};

/// The limits of calibration by points.
struct ORVANE_API RaderCalibratingAbility {
  explicit RaderCalibratingAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is a JSON null.
  std::string Make() const { return "null\n"; }

  int size = 0;  ///< The most points.
  int minimumMultiplePointsCalibrateNum = 0;
  int idMin = 0;
  int idMax = 0;
  float angleMin = 0;
  float angleMax = 0;
  float distanceMin = 0;
  float distanceMax = 0;
  int elevationMin = 0;
  int elevationMax = 0;
  int azimuthMin = 0;
  int azimuthMax = 0;
  int absoluteZoomMin = 0;
  int absoluteZoomMax = 0;
  int compensateElevationMin = 0;
  int compensateElevationMax = 0;
  int compensateAzimuthMin = 0;
  int compensateAzimuthMax = 0;
  int compensateAbsoluteZoomMin = 0;
  int compensateAbsoluteZoomMax = 0;
  JsonStatus status;
};

/// A radar's calibration. The four flags are the caller's: they choose what `Make` sends.
struct ORVANE_API RaderCalibratingCfg {
  explicit RaderCalibratingCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string calibrateMethod;  ///< Sent only while no flag is set.
  bool manualListFlag = false;  ///< Send the points without the method.

  // Entry i of each list belongs to point i. A list ends at the last point that has its value,
  // and holds 0 for an earlier point that has none.
  std::vector<int> idList;
  std::vector<float> angleList;
  std::vector<float> distanceList;
  std::vector<int> elevationList;
  std::vector<int> azimuthList;
  std::vector<int> absoluteZoomList;

  bool listPTZCompensateFlag = false;  ///< Send the compensation after the points.
  bool gpsInfoFlag = false;            ///< Send the GPS positions.
  double radarLongitude = 0;
  double radarLatitude = 0;
  double radarDirection = 0;  ///< -1 is not sent.
  double ipcLongitude = 0;
  double ipcLatitude = 0;
  double IPCDirection = 0;            ///< -1 is not sent.
  std::string Tvalue;                 ///< Never sent.
  bool gpsPTZCompensateFlag = false;  ///< Send the compensation as part of the GPS calibration.
  int ptzElevation = 0;
  int ptzAzimuth = 0;
  int ptzAbsoluteZoom = 0;
  JsonStatus status;
};

/// How the radar is mounted, which is chosen before a manual calibration.
struct ORVANE_API RaderPreManualCalibrate {
  explicit RaderPreManualCalibrate(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string installMethod;
  JsonStatus status;
};

/// The positions of radar and camera for the calibration point in progress.
struct ORVANE_API RaderCuurentCalibrating {
  explicit RaderCuurentCalibrating(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is a JSON null.
  std::string Make() const { return "null\n"; }

  float angle = 0;
  float distance = 0;
  int elevation = 0;
  int azimuth = 0;
  int absoluteZoom = 0;
  JsonStatus status;
};

/// A GPS position with a heading.
struct ORVANE_API StruRadarGPSInfo {
  double longitude = 0;
  double latitude = 0;
  double radarDirection = 0;
};

/// A radar's own GPS position and heading.
struct ORVANE_API RadarGPSInfoGet {
  explicit RadarGPSInfoGet(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  StruRadarGPSInfo gpsInfo;
  JsonStatus status;
};

}  // namespace Orvane
