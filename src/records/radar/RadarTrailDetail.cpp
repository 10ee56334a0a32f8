#include "Orvane/records/radar/RadarTrailDetail.h"

#include "core/JsonGeometry.h"
#include "records/radar/Trails.h"

namespace Orvane {
namespace {

void ReadAreaAlarm(json::Reader alarm, TrailAlarmInfo& out) {
  alarm.Read("hasWarningAreaAlarm", out.hasWarningAreaAlarm, json::kIfTyped);
}

void ReadLineAlarm(json::Reader alarm, TrailAlarmLineInfo& out) {
  alarm.Read("hasAlarmTriggeredByAlarmLine", out.hasAlarmTriggeredByAlarmLine, json::kIfTyped);
}

}  // namespace

std::string RadarTrajectorID::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["TargetCfg"].Write("targetID", targetID); });
}

void RadarTrailDetail::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["TrailDetailInfo"]
        .With(json::kIfTyped)
        .Read("targetID", targetID)
        .Read("targetType", targetType)
        .Read("alarmTime", alarmTime)
        .Each("CoordinateList", CoordinateList,
              json::Guarded(radar::ReadCoordinate, json::kIfPresent), json::kIfArray)
        .Each("CameraList", CameraList, json::Guarded(radar::ReadCamera, json::kIfTyped),
              json::kIfArray)
        .Each("AlarmInfoList", AlarmInfoList, ReadAreaAlarm, json::kIfArray)
        .Each("AlarmLineInfoList", AlarmLineInfoList, ReadLineAlarm, json::kIfArray);
  });
}

void RadarTrailDetailAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["TrailDetailInfoCap"]
        .With(json::kIfTyped)
        .Range("targetID", cap.targetIDMin, cap.targetIDMax)
        .Each("targetType", cap.targetTypeOpt, json::kIfArray)
        .Read("maxCoordinateNum", cap.maxCoordinateNum);
  });
}

void RadarTrailCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["RadarTrail"].Read("trailNum", trailNum, json::kIfTyped);
  });
}

}  // namespace Orvane
