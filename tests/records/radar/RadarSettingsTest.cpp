#include <functional>
#include <string_view>

#include "Checked.h"
#include "Orvane/records/radar/AlarmLineCfg.h"
#include "Orvane/records/radar/AlarmOutputCfg.h"
#include "Orvane/records/radar/PointCloudFilter.h"
#include "Orvane/records/radar/RadarArmingStatus.h"
#include "Orvane/records/radar/RadarCalibration.h"
#include "Orvane/records/radar/RadarCapabilities.h"
#include "Orvane/records/radar/RadarDetection.h"
#include "Orvane/records/radar/RadarLearning.h"
#include "Orvane/records/radar/RadarTrackInfo.h"
#include "Orvane/records/radar/RadarTracking.h"
#include "Orvane/records/radar/RadarTrailDetail.h"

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

TEST(RadarRecords, TakeEachFloatAsTheirDocumentsSay) {
  // A whole number that a float and a double narrowed to a float round apart: W stands for it.
  constexpr long long kWhole = -1152921573326323713LL;
  const float viaFloat = static_cast<float>(kWhole);
  const float viaDouble = static_cast<float>(static_cast<double>(kWhole));
  ASSERT_NE(viaFloat, viaDouble);
  using Read = std::function<std::vector<float>(const std::string&)>;
  const auto points = [](const auto& list) {
    std::vector<float> values;
    for (const auto& point : list) values.insert(values.end(), {point.x, point.y});
    return values;
  };
  const struct {
    const char* document;
    Read read;
    const char* asRead;  // "d" for a double narrowed, "f" for a float, one per value
  } kRows[] = {
      {R"({"AlarmLineAll": [{"StartCoordinate": {"positionX": W, "positionY": W},
           "CoordinateList": [{"positionX": W, "positionY": W}]}]})",
       [](const std::string& text) {
         std::vector<float> values;
         const AllAlarmLineCfg lines(text);
         for (const auto& point : lines.AlarmLineAll.at(0).CoordinateList) {
           values.insert(values.end(), {point.positionX, point.positionY});
         }
         return values;
       },
       "dddd"},
      {R"({"AlarmLine": {"CoordinateList": [{"positionX": W, "positionY": W}]}})",
       [](const std::string& text) {
         const AlarmLineCfg line(text);
         const auto& point = line.CoordinateList.at(0);
         return std::vector<float>{point.positionX, point.positionY};
       },
       "ff"},
      {R"({"DetectInfo": {"angle": W, "distance": W}})",
       [](const std::string& text) {
         const DetectInfoCfg detection(text);
         return std::vector<float>{detection.angle, detection.distance};
       },
       "dd"},
      {R"({"PointCloudFilterAreaList": [{"CoordinateList": [{"x": W, "y": W}]}]})",
       [&](const std::string& text) {
         return points(PointCloudFilterAreaCfg(text).PointCloudFilterAreaList.at(0).CoordinateList);
       },
       "dd"},
      {R"({"CoordinateList": [{"x": W, "y": W}]})",
       [&](const std::string& text) {
         return points(SinPointCloudFilterAreaCfg(text).CoordinateList);
       },
       "dd"},
      {R"({"PointCloudFilterLineList": [{"StartCoordinate": {"x": W, "y": W},
           "CoordinateList": [{"x": W, "y": W}]}]})",
       [&](const std::string& text) {
         return points(PointCloudFilterLineCfg(text).PointCloudFilterLineList.at(0).CoordinateList);
       },
       "dddd"},
      {R"({"StartCoordinate": {"x": W, "y": W}, "CoordinateList": [{"x": W, "y": W}]})",
       [&](const std::string& text) {
         return points(SinPointCloudFilterLineCfg(text).CoordinateList);
       },
       "ddff"},
      {R"({"CalibratingCap": {"ManualCalibratingList": {"Coordinate":
           {"angle": {"@min": W, "@max": W}, "distance": {"@min": W, "@max": W}}}}})",
       [](const std::string& text) {
         const RaderCalibratingAbility ability(text);
         return std::vector<float>{ability.angleMin, ability.angleMax, ability.distanceMin,
                                   ability.distanceMax};
       },
       "dddd"},
      {R"({"Calibrating": {"ManualCalibratingList": [
           {"ManualCalibrating": {"Coordinate": {"angle": W, "distance": W}}}]}})",
       [](const std::string& text) {
         const RaderCalibratingCfg calibration(text);
         return std::vector<float>{calibration.angleList.at(0), calibration.distanceList.at(0)};
       },
       "dd"},
      {R"({"CalibratingLocation": {"Coordinate": {"angle": W, "distance": W}}})",
       [](const std::string& text) {
         const RaderCuurentCalibrating location(text);
         return std::vector<float>{location.angle, location.distance};
       },
       "dd"},
      {R"({"TrailInfo": {"InfoList": [{"CoordinateList": [{"angle": W, "distance": W}]}]}})",
       [](const std::string& text) {
         const RadarTrackInfo search(text);
         const auto& place = search.result.InfoList.at(0).CoordinateList.at(0);
         return std::vector<float>{place.angle, place.distance};
       },
       "dd"},
      {R"({"TrailDetailInfo": {"CoordinateList": [{"angle": W, "distance": W}]}})",
       [](const std::string& text) {
         const RadarTrailDetail detail(text);
         const auto& place = detail.CoordinateList.at(0);
         return std::vector<float>{place.angle, place.distance};
       },
       "dd"},
      {R"({"RelatedIPCInfoList": [{"angle": W, "distance": W}]})",
       [](const std::string& text) {
         const RelatedIPCInfo cameras(text);
         const auto& camera = cameras.RelatedIPCInfoList.at(0);
         return std::vector<float>{camera.angle, camera.distance};
       },
       "dd"},
  };
  for (const auto& row : kRows) {
    std::string text = row.document;
    for (std::size_t at = text.find('W'); at != text.npos; at = text.find('W')) {
      text.replace(at, 1, std::to_string(kWhole));
    }
    std::vector<float> expected;
    for (const char kind : std::string_view(row.asRead)) {
      expected.push_back(kind == 'd' ? viaDouble : viaFloat);
    }
    EXPECT_EQ(row.read(text), expected) << row.document;
  }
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
