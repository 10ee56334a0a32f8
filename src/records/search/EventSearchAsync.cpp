#include "Orvane/records/search/EventSearchAsync.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "core/JsonTimeSpans.h"

namespace Orvane {
namespace {

void ReadBox(json::Reader box, EventAsyncTargetRect& out) {
  json::kReadRect(box.Read("targetID", out.targetID, json::kIfPresent), out);
}

void ReadEvent(json::Reader event, EventSearchAsyncData& out) {
  event.Read("time", out.time)
      .Read("channelID", out.channelID)
      .Read("picUrl", out.picUrl)
      .Read("eventType", out.eventType);
  const json::Reader given = event.With(json::kIfPresent);
  given.Inside("CityManagement", [&](json::Reader city) {
    city.Read("subEventType", out.subEventType).Inside("Target", [&](json::Reader target) {
      target.Read("Rect", out.Rect, ReadBox).Read("targetImageURL", out.targetImageURL);
    });
  });
  given.Read("LeavePosition", "mode", out.mode);
}

}  // namespace

std::string EventSearchAsyncCondition::CreateJsonParser(
    const EventSearchAsyncCondition& condition) const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer search = root["SearchDescription"];
    json::WriteOneSpan(search, condition)
        .WriteUnless("maxResults", condition.maxResults, -1)
        .Each("channelID", condition.channelID, json::kOmitEmpty)
        .Write("eventType", condition.eventType);
    if (!condition.subEventType.empty()) {
      search["CityManagement"].Write("subEventType", condition.subEventType);
    }
    if (!condition.mode.empty()) search["LeavePosition"].Write("mode", condition.mode);
  });
}

void EventSearchAsyncTask::Parse(const std::string& text) {
  json::ReadReply(text, status,
                  [&](json::Reader root) { root["TaskInfo"].Read("taskID", taskID); });
}

void EventSearchAsyncProgress::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["Progress"].Read("progress", progress).Read("totalNum", totalNum);
  });
}

std::string EventSearchAsyncResultCondition::CreateJsonParser(
    const EventSearchAsyncResultCondition& condition) const {
  return json::WriteDocument([&](json::Writer root) {
    root["SearchDescription"]
        .Write("searchResultPosition", condition.searchResultPosition)
        .WriteUnless("maxResults", condition.maxResults, -1)
        .Write("taskID", condition.taskID);
  });
}

void EventSearchAsyncResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this).Each("ResultList", ResultList, ReadEvent);
  });
}

std::string DeleteAsyncTaskCondition::CreateJsonParser(
    const DeleteAsyncTaskCondition& condition) const {
  return json::WriteDocument(
      [&](json::Writer root) { root["TaskIDList"].Append().Write("taskID", condition.taskID); });
}

}  // namespace Orvane
