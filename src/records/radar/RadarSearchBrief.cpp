#include "Orvane/records/radar/RadarSearchBrief.h"

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

void ReadTrail(json::Reader trail, struBriefInfoList& out) {
  trail.With(json::kIfTyped)
      .Read("trailID", out.trailID)
      .Read("targetID", out.targetID)
      .Read("targetType", out.targetType)
      .Read("time", out.time);
}

}  // namespace

void RadarSearchBrief::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader page = root["RadarTrailInfoBrief"].With(json::kIfTyped);
    page.Read("searchID", result.searchID);
    json::ReadPageCounts(page, result).Each("InfoList", result.InfoList, ReadTrail, json::kIfArray);
  });
}

std::string RadarSearchBrief::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["RadarTrailInfoBriefCond"], cond)
        .Write("searchID", cond.searchID)
        .WriteUnlessEmpty("startTime", cond.startTime)
        .WriteUnlessEmpty("endTime", cond.endTime)
        .Each("ZoneInfoList", "zoneNo", cond.zoneNoList)
        .Each("AlarmLineList", "alarmLineNo", cond.alarmLineNoList)
        .WriteIf(cond.ruleType > 0, "ruleType", cond.ruleType);
  });
}

void RadarSearchBriefAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["TrailInfoBriefCap"]["TrailInfoBriefCond"]
        .With(json::kIfTyped)
        .Range("searchID", cap.searchIDMin, cap.searchIDMax)
        .Range("searchResultPosition", cap.searchResultPositionMin, cap.searchResultPositionMax)
        .Range("maxResults", cap.maxResultsMin, cap.maxResultsMax)
        .Range("startTime", cap.startTimeMin, cap.startTimeMax)
        .Range("endTime", cap.endTimeMin, cap.endTimeMax)
        .Options("zoneType", cap.zoneTypeOpt, json::kIfArray | json::kSkipMistyped)
        .Options("ruleType", cap.ruleTypeOpt, json::kIfArray | json::kSkipMistyped);
  });
}

}  // namespace Orvane
