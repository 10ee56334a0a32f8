#include "Orvane/records/statistics/FramePeopleSearch.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonTimeSpans.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadFrame(json::Reader frame, FramePeopleSearchData& out) {
  frame.Read("time", out.time)
      .Read("channel", out.channel)
      .Read("peopleNumber", out.peopleNumber)
      .Read("pictureURL", out.pictureURL);
}

}  // namespace

std::string FramePeopleSearchCondition::CreatJsonParser(
    const FramePeopleSearchCondition& condition) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, condition);
    json::WriteSpanList(root, condition)
        .Write("searchID", condition.searchID)
        .Each("channelID", condition.channelID);
  });
}

void FramePeopleSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Each("MatchResults", MatchResults, ReadFrame);
  });
}

}  // namespace Orvane
