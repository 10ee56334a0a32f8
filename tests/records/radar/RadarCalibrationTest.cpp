#include "Checked.h"
#include "Orvane/records/radar/RadarCalibration.h"

namespace Orvane {
namespace {

const std::string kCompensation =
    R"("PTZCompensate": {"elevation": 7, "azimuth": 8, "absoluteZoom": 9})";
const std::string kPoint = R"("ManualCalibrating": {"id": 1,
  "Coordinate": {"angle": 2.5, "distance": 3.0},
  "AbsoluteHigh": {"elevation": 4, "azimuth": 5, "absoluteZoom": 6}})";
const std::string kCompensationLimits = R"("PTZCompensate": {"elevation": {"@min": 21, "@max": 22},
  "azimuth": {"@min": 23, "@max": 24}, "absoluteZoom": {"@min": 25, "@max": 26}})";

std::string Calibration(const std::string& members) {
  return R"({"Calibrating": {)" + members + "}}";
}

template <class Ability>
void ExpectCompensationLimits(const Ability& limits) {
  EXPECT_EQ(List(limits.compensateElevationMin, limits.compensateElevationMax,
                 limits.compensateAzimuthMin, limits.compensateAzimuthMax,
                 limits.compensateAbsoluteZoomMin, limits.compensateAbsoluteZoomMax),
            List(21, 22, 23, 24, 25, 26));
}

TEST(RadarCalibration, ReadsAndSendsPoints) {
  const std::string method = R"("calibrateMethod": "standardCalibrate", )";
  const std::string list = R"("ManualCalibratingList": [{)" + kPoint;
  auto config =
      Checked<RaderCalibratingCfg>(Calibration(method + list + "," + kCompensation + "}]"));

  EXPECT_EQ(List(config.ptzElevation, config.ptzAzimuth, config.ptzAbsoluteZoom), List(7, 8, 9));
  EXPECT_TRUE(SameJson(config.Make(), Calibration(method + list + "}]")));
  config.listPTZCompensateFlag = true;
  EXPECT_TRUE(SameJson(config.Make(), Calibration(list + "}, {" + kCompensation + "}]")));
}

TEST(RadarCalibration, ValuesStayWithTheirPoint) {
  const RaderCalibratingCfg config(Calibration(R"("ManualCalibratingList": [
    {"PTZCompensate": {"azimuth": 8}}, null,
    {"ManualCalibrating": {"id": 1, "AbsoluteHigh": {"azimuth": 5}}},
    {"ManualCalibrating": {"id": 2, "Coordinate": {"angle": 2.5}}}])"));

  EXPECT_EQ(config.idList, List(1, 2));
  EXPECT_EQ(config.angleList, List(0.F, 2.5F));
  EXPECT_EQ(config.azimuthList, List(5));
  EXPECT_EQ(config.ptzAzimuth, 0) << "the method is not the standard one";
  EXPECT_TRUE(
      SameJson(config.Make(), Calibration(R"("calibrateMethod": "", "ManualCalibratingList": [
    {"ManualCalibrating": {"id": 1, "Coordinate": {"angle": 0.0}, "AbsoluteHigh": {"azimuth": 5}}},
    {"ManualCalibrating": {"id": 2, "Coordinate": {"angle": 2.5}}}])")));
}

TEST(RadarCalibration, TheCompensationFollowsTheMethod) {
  const std::string second =
      R"("ManualCalibratingList": [{"ManualCalibrating": {"id": 1}}, {)" + kCompensation + "}]";
  RaderCalibratingCfg config(Calibration(R"("calibrateMethod": "standardCalibrate", )" + second));
  EXPECT_EQ(List(config.ptzElevation, config.ptzAzimuth, config.ptzAbsoluteZoom), List(0, 0, 0))
      << "only the first item holds it";

  // A document without a method is read by the method read before.
  config.Parse(Calibration(R"("ManualCalibratingList": [{)" + kCompensation + "}]"));
  EXPECT_EQ(List(config.ptzElevation, config.ptzAzimuth, config.ptzAbsoluteZoom), List(7, 8, 9));

  RaderCalibratingCfg byGps(Calibration(R"("calibrateMethod": "GPSCalibrate",
    "ManualCalibratingList": [{)" + kCompensation +
                                        R"(}], "GPSCalibratingInfo": {"PTZCompensate":
    {"elevation": 17, "azimuth": 18, "absoluteZoom": 19}})"));
  EXPECT_EQ(List(byGps.ptzElevation, byGps.ptzAzimuth, byGps.ptzAbsoluteZoom), List(17, 18, 19));
}

TEST(RadarCalibration, TheFlagsChooseWhatIsSent) {
  auto config = Checked<RaderCalibratingCfg>(Calibration(R"("calibrateMethod": "GPSCalibrate",
    "ManualCalibratingList": {"id": 1}, "GPSCalibratingInfo": {
    "RadarGPSInfo": {"longitude": 1.5, "latitude": 2.5, "radarDirection": 3.5},
    "IPCGPSInfo": {"longitude": 4.5, "latitude": 5.5, "IPCDirection": -1, "Tvalue": "t"},)" +
                                                         kCompensation + "}"));
  EXPECT_EQ(config.Tvalue, "t");
  const auto expectSent = [&](bool list, bool positions, bool gps, const std::string& members) {
    config.listPTZCompensateFlag = list;
    config.gpsInfoFlag = positions;
    config.gpsPTZCompensateFlag = gps;
    EXPECT_TRUE(SameJson(config.Make(), Calibration(members)));
  };
  const std::string positions = R"("GPSCalibratingInfo": {
    "RadarGPSInfo": {"longitude": 1.5, "latitude": 2.5, "radarDirection": 3.5},
    "IPCGPSInfo": {"longitude": 4.5, "latitude": 5.5})";

  expectSent(false, true, false, positions + "}");
  expectSent(false, false, true, R"("GPSCalibratingInfo": {)" + kCompensation + "}");
  expectSent(
      true, true, false,
      positions + "," + kCompensation + R"(}, "ManualCalibratingList": [{)" + kCompensation + "}]");
  expectSent(false, false, false, R"("calibrateMethod": "GPSCalibrate")");
  config.manualListFlag = true;
  EXPECT_TRUE(SameJson(config.Make(), R"({"Calibrating": null})"));
}

TEST(RadarCalibration, ReadsTheLimitsOfPoints) {
  const auto limits = Checked<RaderCalibratingAbility>(R"({"CalibratingCap": {
    "ManualCalibratingList": {
      "size": 1, "minimumMultiplePointsCalibrateNum": 2, "id": {"@min": 3.0, "@max": 4},
      "Coordinate": {"angle": {"@min": 5.5, "@max": 6}, "distance": {"@min": 7, "@max": 8}},
      "AbsoluteHigh": {"elevation": {"@min": 9, "@max": 10}, "azimuth": {"@min": 11, "@max": 12},
                       "absoluteZoom": {"@min": 13, "@max": 14}},)" +
                                                       kCompensationLimits + "}}}");

  EXPECT_EQ(List(limits.size, limits.minimumMultiplePointsCalibrateNum, limits.idMin, limits.idMax),
            List(1, 2, 3, 4));
  EXPECT_EQ(List(limits.angleMin, limits.angleMax, limits.distanceMin, limits.distanceMax),
            List(5.5F, 6.F, 7.F, 8.F));
  EXPECT_EQ(List(limits.elevationMin, limits.elevationMax, limits.azimuthMin, limits.azimuthMax,
                 limits.absoluteZoomMin, limits.absoluteZoomMax),
            List(9, 10, 11, 12, 13, 14));
  ExpectCompensationLimits(limits);
}

TEST(RadarCalibration, ReadsTheLimitsOfGpsPositions) {
  const auto limits = Checked<RardarManualCalibratingAbility>(R"({"CalibratingCap": {
    "calibrateMethod": {"@opt": "manual,,GPS"}, "isSupportTargetCfg": true, "GPSCalibratingInfo": {
      "RadarGPSInfo": {"Longitude": {"@min": 1, "@max": 2}, "Latitude": {"@min": 3, "@max": 4},
                       "radarDirection": {"@min": 5, "@max": 6}},
      "IPCGPSInfo": {"Longitude": {"@min": 7, "@max": 8}, "Latitude": {"@min": 9, "@max": 10},
                     "IPCDirection": {"@min": 11, "@max": 12}},)" +
                                                              kCompensationLimits + "}}}");

  EXPECT_EQ(limits.calibrateMethodOpt, Texts("manual", "GPS"));
  EXPECT_TRUE(limits.isSupportTargetCfg);
  EXPECT_EQ(List(limits.radarLongitudeMin, limits.radarLongitudeMax, limits.radarLatitudeMin,
                 limits.radarLatitudeMax, limits.radarDirectionMin, limits.radarDirectionMax),
            List(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(List(limits.ipcLongitudeMin, limits.ipcLongitudeMax, limits.ipcLatitudeMin,
                 limits.ipcLatitudeMax, limits.IPCDirectionMin, limits.IPCDirectionMax),
            List(7, 8, 9, 10, 11, 12));
  ExpectCompensationLimits(limits);
}

TEST(RadarCalibration, MethodsGivenAsAListEndTheReading) {
  RardarManualCalibratingAbility limits(
      R"({"CalibratingCap": {"calibrateMethod": {"@opt": "GPS"}}})");
  limits.Parse(R"({"CalibratingCap": {"calibrateMethod": {}, "isSupportTargetCfg": true}})");
  EXPECT_TRUE(limits.calibrateMethodOpt.empty()) << "a method without options clears them";
  EXPECT_TRUE(limits.isSupportTargetCfg);

  const RardarManualCalibratingAbility listed(R"({"CalibratingCap": {
    "calibrateMethod": {"@opt": ["GPS"]}, "isSupportTargetCfg": true}})");
  EXPECT_TRUE(listed.calibrateMethodOpt.empty());
  EXPECT_FALSE(listed.isSupportTargetCfg);
}

TEST(RadarCalibration, ReadsAndSendsTheModeAndTheMounting) {
  constexpr char kMode[] = R"({"CalibratingMode": {"mode": "auto"}})";
  constexpr char kMounting[] = R"({"preManualCalibrate": {"installMethod": "wall"}})";
  EXPECT_TRUE(SameJson(Checked<RadarCalibratingMode>(kMode).Make(), kMode));
  EXPECT_TRUE(SameJson(Checked<RaderPreManualCalibrate>(kMounting).Make(), kMounting));

  auto modes = Checked<RadarCalibratingModeAbility>(kMode);
  modes.Parse(R"({"CalibratingMode": {"mode": "one,many"}})");
  EXPECT_EQ(modes.modeList, Texts("one", "many"));
}

TEST(RadarCalibration, ReadsCurrentPositions) {
  const auto point = Checked<RaderCuurentCalibrating>(R"({"CalibratingLocation": {
    "Coordinate": {"angle": 2.5, "distance": 3},
    "AbsoluteHigh": {"elevation": 4.9, "azimuth": 5, "absoluteZoom": 6}}})");
  EXPECT_EQ(List(point.angle, point.distance), List(2.5F, 3.F));
  EXPECT_EQ(List(point.elevation, point.azimuth, point.absoluteZoom), List(4, 5, 6));

  const StruRadarGPSInfo gps = Checked<RadarGPSInfoGet>(R"({"RadarGPSInfo":
    {"longitude": 12.3456789, "latitude": 2, "radarDirection": 3}})")
                                   .gpsInfo;
  EXPECT_EQ(List(gps.longitude, gps.latitude, gps.radarDirection), List(12.3456789, 2.0, 3.0));
}

}  // namespace
}  // namespace Orvane
