#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"
#include "Orvane/records/radar/RadarTrackInfo.h"

namespace Orvane {

/// A request for the trail of one target.
struct ORVANE_API RadarTrajectorID {
  explicit RadarTrajectorID(const std::string& text = "") { Parse(text); }
  /// Reads only the status.
  void Parse(const std::string& text) { status.Parse(text); }
  std::string Make() const;

  int targetID = 0;
  JsonStatus status;
};

/// One target's trail, with the cameras that saw it and the alarms that it raised.
struct ORVANE_API RadarTrailDetail {
  explicit RadarTrailDetail(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  int targetID = 0;
  std::string targetType;
  std::string alarmTime;
  std::vector<TrackCoordinate> CoordinateList;
  std::vector<TrackCamera> CameraList;
  std::vector<TrailAlarmInfo> AlarmInfoList;
  std::vector<TrailAlarmLineInfo> AlarmLineInfoList;
  JsonStatus status;
};

/// The limits of a trail's detail.
struct ORVANE_API struTrailDetailInfoCap {
  int targetIDMin = 0;
  int targetIDMax = 0;
  std::vector<std::string> targetTypeOpt;
  int maxCoordinateNum = 0;
};

/// What a radar can report about a trail.
struct ORVANE_API RadarTrailDetailAbility {
  explicit RadarTrailDetailAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  struTrailDetailInfoCap cap;
  JsonStatus status;
};

/// A radar's setting for the number of trails.
struct ORVANE_API RadarTrailCfg {
  explicit RadarTrailCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int trailNum = 0;
  JsonStatus status;
};

}  // namespace Orvane
