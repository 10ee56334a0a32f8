#include "Orvane/records/search/ObjectsThrownSearch.h"

#include "core/JsonPaging.h"
#include "core/JsonTimeSpans.h"

namespace Orvane {
namespace {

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
    const json::Writer search = root["SearchDescription"];
    json::WritePageWindow(search, condition);
    json::WriteSpanList(search, condition)
        .Write("searchID", condition.searchID)
        .Write("maxResultNumber", condition.maxResultNumber)
        .Each("channelID", condition.channelID);
  });
}

void ObjectsThrownSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this).Each("Targets", Targets, ReadTarget);
  });
}

}  // namespace Orvane
