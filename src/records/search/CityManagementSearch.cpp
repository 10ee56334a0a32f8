#include "Orvane/records/search/CityManagementSearch.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "core/JsonTimeSpans.h"

namespace Orvane {
namespace {

void ReadBox(json::Reader box, CityMngRectData& out) {
  json::kReadRect(box.Read("targetID", out.targetID), out);
}

void ReadTargets(json::Reader targets, CityMngTargetData& out) {
  targets.Each("Rect", out.Rect, ReadBox).Read("targetImageURL", out.targetImageURL);
}

void ReadPosition(json::Reader position, CityMngPTZData& out) {
  position.Read("elevation", out.elevation)
      .Read("azimuth", out.azimuth)
      .Read("absoluteZoom", out.absoluteZoom);
}

void ReadEvent(json::Reader event, CityManagementSearchData& out) {
  event.Read("time", out.time)
      .Read("channel", out.channel)
      .Read("ruleID", out.ruleID)
      .Read("subEventType", out.subEventType)
      .Read("Target", out.Target, ReadTargets)
      .Read("backgroundImageURL", out.backgroundImageURL)
      .Read("AbsoluteHigh", out.AbsoluteHigh, ReadPosition);
}

}  // namespace

std::string CityManagementSearchCondition::CreatJsonParser(
    const CityManagementSearchCondition& condition) const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer search = root["SearchDescription"];
    json::WritePageWindow(search, condition);
    json::WriteSpanList(search, condition)
        .Write("searchID", condition.searchID)
        .WriteUnless("maxResultNumber", condition.maxResultNumber, -1)
        .Write("subEventType", condition.subEventType)
        .Each("channelID", condition.channelID);
  });
}

void CityManagementSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this).Each("targets", targets, ReadEvent);
  });
}

}  // namespace Orvane
