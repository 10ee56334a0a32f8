#include "Orvane/records/search/EventPlaybackSearch.h"

#include "core/JsonPaging.h"
#include "core/JsonTimeSpans.h"

namespace Orvane {
namespace {

/// Where requests and replies alike hold the sub-type of an event type.
struct SubTypePlace {
  template <class View>
  View Holder(View event) const {
    return nested ? event[eventType] : event;
  }

  const char* eventType = "";
  const char* key = "";
  bool nested = true;  ///< Inside an object that is named after the event type.
};

constexpr SubTypePlace kSubTypePlaces[] = {
    {.eventType = "audioAnalysis", .key = "targetType"},
    {.eventType = "behavior", .key = "behaviorEventType"},
    {.eventType = "cityManagement", .key = "subEventType"},
    {.eventType = "alarmResult", .key = "alarmResultAuxEventType", .nested = false},
};

const SubTypePlace* FindSubTypePlace(const std::string& eventType) {
  for (const SubTypePlace& place : kSubTypePlaces) {
    if (eventType == place.eventType) return &place;
  }
  return nullptr;
}

void WriteSubCondition(json::Writer out, const EventPlaybackSearchDescription& search) {
  if (const SubTypePlace* place = FindSubTypePlace(search.eventType)) {
    if (!search.subEventType.empty()) place->Holder(out).Write(place->key, search.subEventType);
  } else if (search.eventType == "posAlarm") {
    out["posAlarm"]
        .Write("caseSensitive", search.caseSensitive)
        .Write("combinateMode", search.combinateMode)
        .Each("keyword", search.keyword, json::kOmitEmpty);
  } else if (search.eventType == "HFPD") {
    out["HFPDSearch"]
        .Write("conditionType", "greaterThanOrEqual")
        .Write("occurrences", search.occurrences);
  } else if (search.eventType == "scannerInfo" && !search.orderNo.empty()) {
    out["scannerInfo"]
        .Write("orderNo", search.orderNo)
        .Write("preScan", search.preScan)
        .Write("postScan", search.postScan);
  }
}

void ReadEvent(json::Reader event, EventSearchResultNode& out) {
  const json::Reader given = event.With(json::kIfPresent);
  given.Read("channel", out.channel)
      .Read("triggerChannel", out.triggerChannel)
      .Read("startTime", out.startTime)
      .Read("endTime", out.endTime)
      .Read("fileName", out.fileName)
      .Read("recordUrl", out.recordUrl)
      .Read("pictureUrl", out.pictureUrl)
      .Read("eventType", out.eventType);
  if (const SubTypePlace* place = FindSubTypePlace(out.eventType)) {
    place->Holder(given).Read(place->key, out.subEventType);
  } else if (out.eventType == "HFPD") {
    given.Read("HFPDResult", "occurrences", out.occurrences);
  }
}

}  // namespace

std::string EventPlaybackSearchDescription::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer search = root["EventSearchDescription"];
    json::WritePageWindow(search, *this)
        .Write("searchID", searchID)
        .Write("type", type)
        .Each("triggerChannels", triggerChannels, json::kOmitEmpty)
        .Each("channels", channels, json::kOmitEmpty)
        .Write("eventType", eventType)
        .Write("quickSearch", true);
    json::WriteOneSpan(search, *this);
    WriteSubCondition(search, *this);
  });
}

void EventPlaybackSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root["EventSearchResult"].With(json::kIfPresent), *this)
        .Each("Targets", Targets, ReadEvent, json::kByIteration);
  });
}

}  // namespace Orvane
