#include "Orvane/records/radar/RadarTrackInfo.h"

#include "Orvane/core/Text.h"
#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "records/radar/Trails.h"

namespace Orvane {
namespace {

void ReadTrack(json::Reader track, TrackInfoItem& out) {
  track.With(json::kIfNotEmpty)
      .Read("targetID", out.targetID)
      .Read("targetType", out.targetType)
      .Each("CoordinateList", out.CoordinateList,
            json::Guarded(radar::ReadCoordinate, json::kIfNotEmpty), json::kIfArray)
      .Each("CameraList", out.CameraList, json::Guarded(radar::ReadCamera, json::kIfNotEmpty),
            json::kIfArray);
}

void WriteZone(json::Writer out, const TrackZone& zone) { out.Write("zoneNo", zone.zoneNo); }

// In this ability an empty array in place of an object is passed over and does not end the reading.

void ReadLimits(json::Reader limits, int& min, int& max) {
  if (!limits.IsEmpty()) limits.Read("@min", min).Read("@max", max);
}

void ReadLimits(json::Reader limits, std::string& min, std::string& max) {
  if (limits.IsEmpty()) return;
  min = ToString(limits["@min"].As<int>());
  max = ToString(limits["@max"].As<int>());
}

void ReadOptions(json::Reader options, std::vector<std::string>& out) {
  if (!options.IsEmpty()) options.Each("@opt", out, json::kIfArray | json::kSkipMistyped);
}

void ReadConditionLimits(json::Reader condition, RadarTackInfoAbility& out) {
  ReadLimits(condition["searchID"], out.searchIDMin, out.searchIDMax);
  ReadLimits(condition["searchResultPosition"], out.searchResultPositionMin,
             out.searchResultPositionMax);
  ReadLimits(condition["maxResults"], out.maxResultsMin, out.maxResultsMax);
  ReadLimits(condition["startTime"], out.startTimeMin, out.startTimeMax);
  ReadLimits(condition["endTime"], out.endTimeMin, out.endTimeMax);
  ReadOptions(condition["zoneType"], out.zoneTypeOpt);
  ReadLimits(condition["alarmLineRuleNo"], out.alarmLineRuleNoMin, out.alarmLineRuleNoMax);
}

void ReadResultLimits(json::Reader result, RadarTackInfoAbility& out) {
  result.Read("maxSize", out.maxSize, json::kIfNotEmpty);
  ReadLimits(result["targetID"], out.targetIDMin, out.targetIDMax);
  ReadOptions(result["targetType"], out.targetTypeOpt);
  result.Read("maxCoordinateNum", out.maxCoordinateNum, json::kIfNotEmpty);
}

}  // namespace

void RadarTrackInfo::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader page = root["TrailInfo"].With(json::kIfNotEmpty);
    page.Read("searchID", result.searchID);
    json::ReadPageCounts(page, result).Each("InfoList", result.InfoList, ReadTrack, json::kIfArray);
  });
}

std::string RadarTrackInfo::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["TrailInfoCond"], cond)
        .Write("searchID", cond.searchID)
        .Write("startTime", cond.startTime)
        .Write("endTime", cond.endTime)
        .Each("ZoneInfoList", cond.zoneList, WriteZone, json::kOmitEmpty)
        .Each("AlarmLineList", "alarmLineNo", cond.alarmLineNoList, json::kOmitEmpty);
  });
}

void RadarTackInfoAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["RadarTrailInfoBriefCap"]
        .With(json::kIfNotEmpty)
        .Read("TrailInfoBriefCond", *this, ReadConditionLimits)
        .Read("TrailInfoBrief", *this, ReadResultLimits);
  });
}

}  // namespace Orvane
