#pragma once

// What the documents of trail searches and trail details share.

#include "Orvane/records/radar/RadarTrackInfo.h"
#include "core/JsonReader.h"

namespace Orvane::radar {

// Each of these reads under the guard that its view brings along.

inline void ReadCoordinate(json::Reader coordinate, TrackCoordinate& out) {
  coordinate.Read("time", out.time)
      .Read("angle", out.angle, json::kAsDouble)
      .Read("distance", out.distance, json::kAsDouble);
}

inline void ReadCamera(json::Reader camera, TrackCamera& out) {
  camera.Read("id", out.id).Read("ip", out.ip).Read("port", out.port).Read("channel", out.channel);
}

}  // namespace Orvane::radar
