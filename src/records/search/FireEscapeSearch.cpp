#include "Orvane/records/search/FireEscapeSearch.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadDetection(json::Reader detection, FireEscapeData& out) {
  detection.Read("time", out.time).Read("channelID", out.channelID).Read("imageURL", out.imageURL);
}

}  // namespace

std::string FireEscapeSearchParam::CreateJsonParser(const FireEscapeSearchParam& request) const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer description = root["SearchDescription"];
    json::WritePageWindow(description, request)
        .Write("searchID", request.searchID)
        .WriteUnless("maxResultNumber", request.maxResultNumber, -1)
        .Each("channelID", request.channelID);
    description["timeSpanList"]
        .Append()
        .Write("startTime", request.startTime)
        .Write("endTime", request.endTime);
  });
}

void FireEscapeResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this).Each("ResultList", ResultList, ReadDetection);
  });
}

}  // namespace Orvane
