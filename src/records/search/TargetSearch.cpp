#include "Orvane/records/search/TargetSearch.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void WriteSpan(json::Writer out, const TargetSearchTime& span) {
  out.Write("startTime", span.startTime).Write("endTime", span.endTime);
}

void WriteCondition(json::Writer out, const TargetSearchCond& condition) {
  out.Write("channelID", condition.channelID)
      .Each("targetTypes", condition.targetTypes)
      .Each("searchTimeList", "searchTime", condition.searchTimeList, WriteSpan);
}

void ReadSpan(json::Reader span, TargetSearchTime& out) {
  span.Read("startTime", out.startTime).Read("endTime", out.endTime);
}

void ReadMatch(json::Reader match, TargetSearchCond& out) {
  match.Read("channelID", out.channelID)
      .Each("targetTypes", out.targetTypes)
      .Each("RecordInfoList", "RecordTime", out.searchTimeList, ReadSpan);
}

}  // namespace

std::string TargetSearchDescription::CreatJsonParser(
    const TargetSearchDescription& description) const {
  return json::WriteDocument([&](json::Writer root) {
    root["SearchDescription"]
        .Write("searchID", description.searchID)
        .Write("searchResultPosition", description.searchResultPosition)
        .Write("maxResults", description.maxResults)
        .Each("SearchCondList", description.SearchCondList, WriteCondition);
  });
}

void TargetSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SearchResult"]
        .Read("searchID", searchID)
        .Read("responseStatus", responseStatus)
        .Read("numOfMatches", numOfMatches)
        .Read("totalMatches", totalMatches)
        .Read("responseStatusStrg", responseStatusStrg)
        .Each("matchList", matchList, ReadMatch, json::kIfArray);
  });
}

}  // namespace Orvane
