#include "Orvane/records/search/ObjectsThrownSearch.h"

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

void WriteSpan(json::Writer out, const ObjectsThrownTimeSpan& span) {
  out.WriteUnlessEmpty("startTime", span.startTime).WriteUnlessEmpty("endTime", span.endTime);
}

void ReadTarget(json::Reader target, ObjectsThrownSearchData& out) {
  target.Read("startTime", out.startTime)
      .Read("endTime", out.endTime)
      .Read("Image", "resourcesContentType", out.Image.resourcesContentType)
      .Read("Image", "resourcesContent", out.Image.resourcesContent);
}

}  // namespace

std::string ObjectsThrownSearchCondition::CreatJsonParser(
    const ObjectsThrownSearchCondition& condition) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root["SearchDescription"], condition)
        .Write("searchID", condition.searchID)
        .Write("maxResultNumber", condition.maxResultNumber)
        .Each("timeSpanList", condition.timeSpanList, WriteSpan)
        .Each("channelID", condition.channelID);
  });
}

void ObjectsThrownSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this).Each("Targets", Targets, ReadTarget);
  });
}

}  // namespace Orvane
