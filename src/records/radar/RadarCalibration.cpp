#include "Orvane/records/radar/RadarCalibration.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

#include "Base/StringUtil.h"
#include "Orvane/core/Text.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

constexpr double kNoHeading = -1;

template <class Ability>
void ReadCompensationLimits(json::Reader parent, Ability& out) {
  parent["PTZCompensate"]
      .With(json::kIfTyped)
      .Range("elevation", out.compensateElevationMin, out.compensateElevationMax)
      .Range("azimuth", out.compensateAzimuthMin, out.compensateAzimuthMax)
      .Range("absoluteZoom", out.compensateAbsoluteZoomMin, out.compensateAbsoluteZoomMax);
}

void ReadCompensation(json::Reader parent, RaderCalibratingCfg& out) {
  parent["PTZCompensate"]
      .With(json::kIfTyped)
      .Read("elevation", out.ptzElevation)
      .Read("azimuth", out.ptzAzimuth)
      .Read("absoluteZoom", out.ptzAbsoluteZoom);
}

void WriteCompensation(json::Writer parent, const RaderCalibratingCfg& config) {
  parent["PTZCompensate"]
      .Write("elevation", config.ptzElevation)
      .Write("azimuth", config.ptzAzimuth)
      .Write("absoluteZoom", config.ptzAbsoluteZoom);
}

/// Appends a point to the parallel lists. An item that holds no value at all is no point.
void ReadPoint(json::Reader point, RaderCalibratingCfg& out) {
  const std::size_t index =
      std::max({out.idList.size(), out.angleList.size(), out.distanceList.size(),
                out.elevationList.size(), out.azimuthList.size(), out.absoluteZoomList.size()});
  const auto append = [index]<class T>(json::Reader value, std::vector<T>& list) {
    if (!value.Is<T>()) return;
    list.resize(index);
    // An angle or a distance is taken as a double, which rounds otherwise than a float.
    if constexpr (std::is_same_v<T, float>) {
      list.push_back(static_cast<float>(value.As<double>()));
    } else {
      list.push_back(value.As<T>());
    }
  };
  append(point["id"], out.idList);
  append(point["Coordinate"]["angle"], out.angleList);
  append(point["Coordinate"]["distance"], out.distanceList);
  append(point["AbsoluteHigh"]["elevation"], out.elevationList);
  append(point["AbsoluteHigh"]["azimuth"], out.azimuthList);
  append(point["AbsoluteHigh"]["absoluteZoom"], out.absoluteZoomList);
}

void WritePoint(json::Writer point, const RaderCalibratingCfg& config, std::size_t index) {
  const auto write = [&](const char* group, const char* key, const auto& list) {
    if (index < list.size()) point[group].Write(key, list[index]);
  };
  point.Write("id", config.idList[index]);
  write("Coordinate", "angle", config.angleList);
  write("Coordinate", "distance", config.distanceList);
  write("AbsoluteHigh", "elevation", config.elevationList);
  write("AbsoluteHigh", "azimuth", config.azimuthList);
  write("AbsoluteHigh", "absoluteZoom", config.absoluteZoomList);
}

void ReadGpsPositions(json::Reader gps, RaderCalibratingCfg& out) {
  gps["RadarGPSInfo"]
      .With(json::kIfTyped)
      .Read("longitude", out.radarLongitude)
      .Read("latitude", out.radarLatitude)
      .Read("radarDirection", out.radarDirection);
  gps["IPCGPSInfo"]
      .With(json::kIfTyped)
      .Read("longitude", out.ipcLongitude)
      .Read("latitude", out.ipcLatitude)
      .Read("IPCDirection", out.IPCDirection)
      .Read("Tvalue", out.Tvalue);
}

void WriteGpsPositions(json::Writer gps, const RaderCalibratingCfg& config) {
  gps["RadarGPSInfo"]
      .Write("longitude", config.radarLongitude)
      .Write("latitude", config.radarLatitude)
      .WriteUnless("radarDirection", config.radarDirection, kNoHeading);
  gps["IPCGPSInfo"]
      .Write("longitude", config.ipcLongitude)
      .Write("latitude", config.ipcLatitude)
      .WriteUnless("IPCDirection", config.IPCDirection, kNoHeading);
}

}  // namespace

void RadarCalibratingMode::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["CalibratingMode"].Read("mode", mode, json::kIfNotEmpty);
  });
}

std::string RadarCalibratingMode::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["CalibratingMode"].Write("mode", mode); });
}

void RadarCalibratingModeAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    modeList.clear();
    const json::Reader modes = root["CalibratingMode"]["mode"];
    if (!modes.IsEmpty()) Base::StringUtil::SplitString(modeList, modes.As<std::string>(), ",");
  });
}

void RardarManualCalibratingAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader ability = root["CalibratingCap"].With(json::kIfTyped);
    if (const json::Reader method = ability["calibrateMethod"]; method.IsPresent()) {
      SplitByComma(calibrateMethodOpt, method["@opt"].As<std::string>());
    }
    ability.Read("isSupportTargetCfg", isSupportTargetCfg);

    const json::Reader gps = ability["GPSCalibratingInfo"];
    gps["RadarGPSInfo"]
        .Range("Longitude", radarLongitudeMin, radarLongitudeMax)
        .Range("Latitude", radarLatitudeMin, radarLatitudeMax)
        .Range("radarDirection", radarDirectionMin, radarDirectionMax);
    gps["IPCGPSInfo"]
        .Range("Longitude", ipcLongitudeMin, ipcLongitudeMax)
        .Range("Latitude", ipcLatitudeMin, ipcLatitudeMax)
        .Range("IPCDirection", IPCDirectionMin, IPCDirectionMax);
    ReadCompensationLimits(gps, *this);
  });
}

void RaderCalibratingAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader points =
        root["CalibratingCap"]["ManualCalibratingList"].With(json::kIfTyped);
    points.Read("size", size)
        .Read("minimumMultiplePointsCalibrateNum", minimumMultiplePointsCalibrateNum)
        .Range("id", idMin, idMax);
    points["Coordinate"]
        .With(json::kIfPresent | json::kAsDouble)
        .Range("angle", angleMin, angleMax)
        .Range("distance", distanceMin, distanceMax);
    points["AbsoluteHigh"]
        .Range("elevation", elevationMin, elevationMax)
        .Range("azimuth", azimuthMin, azimuthMax)
        .Range("absoluteZoom", absoluteZoomMin, absoluteZoomMax);
    ReadCompensationLimits(points, *this);
  });
}

void RaderCalibratingCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader calibration = root["Calibrating"];
    calibration.Read("calibrateMethod", calibrateMethod, json::kIfPresent);

    if (const json::Reader points = calibration["ManualCalibratingList"]; points.IsArray()) {
      points.VisitItems([&](json::Reader item) { ReadPoint(item["ManualCalibrating"], *this); });
      if (calibrateMethod == "standardCalibrate") ReadCompensation(points.Item(0), *this);
    }

    const json::Reader gps = calibration["GPSCalibratingInfo"];
    if (!gps.IsPresent()) return;
    ReadGpsPositions(gps, *this);
    if (calibrateMethod == "GPSCalibrate") ReadCompensation(gps, *this);
  });
}

std::string RaderCalibratingCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer calibration = root["Calibrating"];
    const bool anyFlag =
        manualListFlag || listPTZCompensateFlag || gpsInfoFlag || gpsPTZCompensateFlag;
    calibration.WriteIf(!anyFlag, "calibrateMethod", calibrateMethod);

    const auto newItem = [&] { return calibration["ManualCalibratingList"].Append(); };
    for (std::size_t index = 0; index < idList.size(); ++index) {
      WritePoint(newItem()["ManualCalibrating"], *this, index);
    }
    if (listPTZCompensateFlag) WriteCompensation(newItem(), *this);

    if (gpsInfoFlag) WriteGpsPositions(calibration["GPSCalibratingInfo"], *this);
    // A compensation that goes with the points goes with the GPS positions too.
    if (gpsPTZCompensateFlag || (gpsInfoFlag && listPTZCompensateFlag)) {
      WriteCompensation(calibration["GPSCalibratingInfo"], *this);
    }
  });
}

void RaderPreManualCalibrate::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["preManualCalibrate"].Read("installMethod", installMethod, json::kIfPresent);
  });
}

std::string RaderPreManualCalibrate::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["preManualCalibrate"].Write("installMethod", installMethod); });
}

void RaderCuurentCalibrating::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader location = root["CalibratingLocation"].With(json::kIfPresent);
    location["Coordinate"]
        .Read("angle", angle, json::kAsDouble)
        .Read("distance", distance, json::kAsDouble);
    location["AbsoluteHigh"]
        .Read("elevation", elevation)
        .Read("azimuth", azimuth)
        .Read("absoluteZoom", absoluteZoom);
  });
}

void RadarGPSInfoGet::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["RadarGPSInfo"]
        .With(json::kIfPresent)
        .Read("longitude", gpsInfo.longitude)
        .Read("latitude", gpsInfo.latitude)
        .Read("radarDirection", gpsInfo.radarDirection);
  });
}

}  // namespace Orvane
