#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The features that a radar has.
struct ORVANE_API RadarCapabilities {
  explicit RadarCapabilities(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  bool isSupportSensitivity = false;
  bool isSupportDetectInfo = false;
  bool isSupportEnvironmentManualLearning = false;
  bool isSupportZoneDrawingMode = false;
  bool isSupportZonesCoordinateInfo = false;
  bool isSupportCalibratingMode = false;
  bool isSupportManualCalibrating = false;
  bool isSupportMasterSlaveTracking = false;
  bool isSupportTrailInfoSearch = false;
  bool isSupportFrequencyRange = false;
  bool isSupportAlarmLine = false;
  bool isSupportRadarAlarmLineRule = false;
  bool isSupportMasterSlaveCfg = false;
  bool isSupportSlaveRadar = false;
  bool isSupportRadarList = false;
  bool isSupportRadarTrailInfoBriefSearch = false;
  bool isSupportTrailDetailInfo = false;
  bool isSupportForceTrackCfg = false;
  bool isSupportForceTrackCtrl = false;
  bool isSupportSpeedThresholdCfg = false;
  bool isSupportRelatedIPCInfo = false;
  bool isSupportRadarFieldPreview = false;
  bool isSupportPreManualCalibrating = false;
  bool isSupportRadarSurface = false;
  bool isSupportvirtualAlarmMarkCfg = false;
  bool isSupportLandformLearning = false;
  bool isSupportDisplayMode = false;
  JsonStatus status;
};

/// The display modes that a radar offers.
struct ORVANE_API DisplayModeCapData {
  explicit DisplayModeCapData(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<std::string> modeOpt;
  JsonStatus status;
};

}  // namespace Orvane
