#include "Orvane/records/radar/RadarDetection.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadUnlessZero(json::Reader limit, int& out) {
  if (limit.As<float>() != 0) out = limit.As<int>();
}

}  // namespace

void ZoneCapab::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader zones = root["ZonesCap"].With(json::kIfTyped);
    zones.Range("id", idMin, idMax);
    isSptCoordinateDistance = false;
    zones.Read("isSptCoordinateDistance", isSptCoordinateDistance);
  });
}

void DetectInfoCapab::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader limits = root["DetectInfoCap"];
    ReadUnlessZero(limits["angle"]["@min"], angleMin);
    ReadUnlessZero(limits["angle"]["@max"], angleMax);
    ReadUnlessZero(limits["distance"]["@min"], distanceMin);
    ReadUnlessZero(limits["distance"]["@max"], distanceMax);
  });
}

void DetectInfoCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["DetectInfo"]
        .Read("angle", angle, json::kAsDouble)
        .Read("distance", distance, json::kAsDouble);
  });
}

void RadarDetectInfo::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["DetectInfo"]
        .With(json::kIfPresent)
        .Read("angle", angle)
        .Read("distance", distance)
        .Read("towards", towards)
        .Read("pitchAngle", pitchAngle);
  });
}

std::string RadarDetectInfo::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["DetectInfo"]
        .Write("angle", angle)
        .Write("distance", distance)
        .Write("towards", towards)
        .Write("pitchAngle", pitchAngle);
  });
}

void RadarSensitivityCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["LidarSensitivity"]
        .With(json::kIfPresent)
        .Read("detectMethod", detectMethod)
        .Read("indoorOrOutdoorMode", indoorOrOutdoorMode)
        .Read("mode", mode)
        .Read("detectSensitivity", detectSensitivity);
  });
}

}  // namespace Orvane
