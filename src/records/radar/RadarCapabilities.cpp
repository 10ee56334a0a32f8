#include "Orvane/records/radar/RadarCapabilities.h"

#include "core/JsonReader.h"

namespace Orvane {

void RadarCapabilities::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["RadarCap"]
        .With(json::kIfPresent)
        .Read("isSupportSensitivity", isSupportSensitivity)
        .Read("isSupportDetectInfo", isSupportDetectInfo)
        .Read("isSupportEnvironmentManualLearning", isSupportEnvironmentManualLearning)
        .Read("isSupportZoneDrawingMode", isSupportZoneDrawingMode)
        .Read("isSupportZonesCoordinateInfo", isSupportZonesCoordinateInfo)
        .Read("isSupportCalibratingMode", isSupportCalibratingMode)
        .Read("isSupportManualCalibrating", isSupportManualCalibrating)
        .Read("isSupportMasterSlaveTracking", isSupportMasterSlaveTracking)
        .Read("isSupportTrailInfoSearch", isSupportTrailInfoSearch)
        .Read("isSupportFrequencyRange", isSupportFrequencyRange)
        .Read("isSupportAlarmLine", isSupportAlarmLine)
        .Read("isSupportRadarAlarmLineRule", isSupportRadarAlarmLineRule)
        .Read("isSupportMasterSlaveCfg", isSupportMasterSlaveCfg)
        .Read("isSupportSlaveRadar", isSupportSlaveRadar)
        .Read("isSupportRadarList", isSupportRadarList)
        .Read("isSupportRadarTrailInfoBriefSearch", isSupportRadarTrailInfoBriefSearch)
        .Read("isSupportTrailDetailInfo", isSupportTrailDetailInfo)
        .Read("isSupportForceTrackCfg", isSupportForceTrackCfg)
        .Read("isSupportForceTrackCtrl", isSupportForceTrackCtrl)
        .Read("isSupportSpeedThresholdCfg", isSupportSpeedThresholdCfg)
        .Read("isSupportRelatedIPCInfo", isSupportRelatedIPCInfo)
        .Read("isSupportRadarFieldPreview", isSupportRadarFieldPreview)
        .Read("isSupportPreManualCalibrating", isSupportPreManualCalibrating)
        .Read("isSupportRadarSurface", isSupportRadarSurface)
        .Read("isSupportvirtualAlarmMarkCfg", isSupportvirtualAlarmMarkCfg)
        .Read("isSupportLandformLearning", isSupportLandformLearning)
        .Read("isSupportDisplayMode", isSupportDisplayMode);
  });
}

void DisplayModeCapData::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["DisplayModeCap"].Options("mode", modeOpt, json::kIfArray);
  });
}

}  // namespace Orvane
