#include "Checked.h"
#include "Orvane/records/radar/AlarmLineCfg.h"
#include "Orvane/records/radar/AlarmOutputCfg.h"
#include "Orvane/records/radar/RadarArmingStatus.h"
#include "Orvane/records/radar/RadarCapabilities.h"
#include "Orvane/records/radar/RadarDetection.h"
#include "Orvane/records/radar/RadarLearning.h"

namespace Orvane {
namespace {

TEST(RadarCapabilities, EachKeySetsItsOwnFlag) {
  using Caps = RadarCapabilities;
  const std::pair<std::string, bool Caps::*> flags[] = {
      {"isSupportSensitivity", &Caps::isSupportSensitivity},
      {"isSupportDetectInfo", &Caps::isSupportDetectInfo},
      {"isSupportEnvironmentManualLearning", &Caps::isSupportEnvironmentManualLearning},
      {"isSupportZoneDrawingMode", &Caps::isSupportZoneDrawingMode},
      {"isSupportZonesCoordinateInfo", &Caps::isSupportZonesCoordinateInfo},
      {"isSupportCalibratingMode", &Caps::isSupportCalibratingMode},
      {"isSupportManualCalibrating", &Caps::isSupportManualCalibrating},
      {"isSupportMasterSlaveTracking", &Caps::isSupportMasterSlaveTracking},
      {"isSupportTrailInfoSearch", &Caps::isSupportTrailInfoSearch},
      {"isSupportFrequencyRange", &Caps::isSupportFrequencyRange},
      {"isSupportAlarmLine", &Caps::isSupportAlarmLine},
      {"isSupportRadarAlarmLineRule", &Caps::isSupportRadarAlarmLineRule},
      {"isSupportMasterSlaveCfg", &Caps::isSupportMasterSlaveCfg},
      {"isSupportSlaveRadar", &Caps::isSupportSlaveRadar},
      {"isSupportRadarList", &Caps::isSupportRadarList},
      {"isSupportRadarTrailInfoBriefSearch", &Caps::isSupportRadarTrailInfoBriefSearch},
      {"isSupportTrailDetailInfo", &Caps::isSupportTrailDetailInfo},
      {"isSupportForceTrackCfg", &Caps::isSupportForceTrackCfg},
      {"isSupportForceTrackCtrl", &Caps::isSupportForceTrackCtrl},
      {"isSupportSpeedThresholdCfg", &Caps::isSupportSpeedThresholdCfg},
      {"isSupportRelatedIPCInfo", &Caps::isSupportRelatedIPCInfo},
      {"isSupportRadarFieldPreview", &Caps::isSupportRadarFieldPreview},
      {"isSupportPreManualCalibrating", &Caps::isSupportPreManualCalibrating},
      {"isSupportRadarSurface", &Caps::isSupportRadarSurface},
      {"isSupportvirtualAlarmMarkCfg", &Caps::isSupportvirtualAlarmMarkCfg},
      {"isSupportLandformLearning", &Caps::isSupportLandformLearning},
      {"isSupportDisplayMode", &Caps::isSupportDisplayMode},
  };
  for (const auto& [key, flag] : flags) {
    const auto caps = Checked<Caps>(R"({"RadarCap": {")" + key + R"(": 2}})");
    for (const auto& other : flags) EXPECT_EQ(caps.*other.second, other.second == flag) << key;
  }
}

TEST(RadarSettings, ReadsDisplayModesAndTheLastArmingState) {
  constexpr char kModes[] = R"({"DisplayModeCap": {"mode": {"@opt": ["normal", 2]}}})";
  EXPECT_EQ(Checked<DisplayModeCapData>(kModes).modeOpt, Texts("normal", "2"));

  constexpr char kArming[] = R"({"SubSysList": [
    {"SubSys": {"arming": "away"}}, {"SubSys": {"arming": "disarm"}}, {"SubSys": {}}]})";
  EXPECT_EQ(Checked<RadarArmingStatus>(kArming).arming, "disarm");
}

TEST(RadarSettings, WritesCommands) {
  SystemManage manage;
  manage.zonesfaultArming = true;
  EXPECT_TRUE(SameJson(manage.Make(), R"({"Manage": {"zonesfaultArming": true}})"));

  LandformsLearningData terrain;
  terrain.landformsLearning = "start";
  EXPECT_TRUE(
      SameJson(terrain.Make(),
               R"({"landformsLearning": "start", "clearHistoricLandformInfoEnabled": false})"));
  EXPECT_TRUE(SameJson(LearningEnvironmentData().Make(), R"({"enabled": false})"));
}

TEST(AlarmOutputCfg, AddressesOneOutputOrAList) {
  AlarmOutputCfg outputs;
  outputs.switchState = "open";
  EXPECT_TRUE(SameJson(outputs.Make(), R"({"OutputsCtrl": {"switch": "open", "id": -1}})"));
  outputs.List = {1, 2};
  EXPECT_TRUE(SameJson(outputs.Make(),
                       R"({"OutputsCtrl": {"switch": "open", "List": [{"id": 1}, {"id": 2}]}})"));
}

TEST(RadarDetection, ZonesKeepTheirLimitsButNotTheirFlag) {
  auto zones = Checked<ZoneCapab>(
      R"({"ZonesCap": {"id": {"@min": 1, "@max": 16}, "isSptCoordinateDistance": true}})");
  EXPECT_TRUE(zones.isSptCoordinateDistance);

  zones.Parse(R"({"ZonesCap": {}})");
  EXPECT_EQ(List(zones.idMin, zones.idMax), List(1, 16));
  EXPECT_FALSE(zones.isSptCoordinateDistance);
}

TEST(RadarDetection, ALimitOfZeroIsSkippedAndATextEndsTheReading) {
  auto limits = Checked<DetectInfoCapab>(R"({"DetectInfoCap": {
    "angle": {"@min": 2.7, "@max": 120}, "distance": {"@min": 5, "@max": 60}}})");
  limits.Parse(R"({"DetectInfoCap": {
    "angle": {"@min": 0, "@max": 90}, "distance": {"@min": "6", "@max": 70}}})");

  EXPECT_EQ(List(limits.angleMin, limits.angleMax, limits.distanceMin, limits.distanceMax),
            List(2, 90, 5, 60));
}

TEST(RadarDetection, AMissingValueClearsTheRangeButNotTheGeometry) {
  constexpr char kInfo[] =
      R"({"DetectInfo": {"angle": 90.0, "distance": 150.5, "towards": 12.0, "pitchAngle": -3.0}})";
  auto range = Checked<DetectInfoCfg>(kInfo);
  auto geometry = Checked<RadarDetectInfo>(kInfo);
  EXPECT_EQ(range.distance, 150.5F);
  EXPECT_TRUE(SameJson(geometry.Make(), kInfo));

  range.Parse(R"({"DetectInfo": {"angle": 30}})");
  geometry.Parse(R"({"DetectInfo": {"angle": 30}})");
  EXPECT_EQ(List(range.angle, range.distance), List(30.F, 0.F));
  EXPECT_EQ(List(geometry.angle, geometry.distance, geometry.towards), List(30.0, 150.5, 12.0));
}

TEST(RadarDetection, ReadsTheSensitivityAndKeepsItOnAnError) {
  auto lidar = Checked<RadarSensitivityCfg>(R"({"LidarSensitivity": {"detectMethod": "line",
    "indoorOrOutdoorMode": "indoor", "mode": "expert", "detectSensitivity": 3}})");
  lidar.Parse(R"({"statusCode": 4})");

  EXPECT_EQ(lidar.status.statusCode, 4);
  EXPECT_EQ(
      Texts(lidar.detectMethod, lidar.indoorOrOutdoorMode, lidar.mode, lidar.detectSensitivity),
      Texts("line", "indoor", "expert", "3"));
}

}  // namespace
}  // namespace Orvane
