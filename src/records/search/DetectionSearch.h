#pragma once

// What the searches for the detections of one span of time share.

#include <string>

#include "core/JsonPaging.h"
#include "core/JsonTimeSpans.h"

namespace Orvane::detection {

/// Writes the page and the span of time, and gives the object that further conditions go into.
template <class Request>
json::Writer WriteDescription(json::Writer root, const Request& request) {
  const json::Writer description = root["SearchDescription"];
  json::WriteOneSpan(description, request);
  return json::WritePageWindow(description, request).Write("searchID", request.searchID);
}

/// The channels to search and the most matches to find.
template <class Request>
json::Writer WriteScope(json::Writer description, const Request& request) {
  return description.WriteUnless("maxResultNumber", request.maxResultNumber, -1)
      .Each("channelID", request.channelID);
}

/// The body of a search without further conditions.
template <class Request>
std::string Body(const Request& request) {
  return json::WriteDocument(
      [&](json::Writer root) { WriteScope(WriteDescription(root, request), request); });
}

inline constexpr auto kReadSnapshot = [](json::Reader snapshot, auto& out) {
  snapshot.Read("time", out.time).Read("channelID", out.channelID).Read("imageURL", out.imageURL);
};

/// A page whose detections are each a time, a channel and a picture.
template <class Page>
void ReadPage(const std::string& text, JsonStatus& status, Page& out, Where where) {
  json::ReadReply(
      text, status,
      [&](json::Reader root) {
        json::ReadPageCounts(root["SearchResult"], out)
            .Each("ResultList", out.ResultList, kReadSnapshot);
      },
      {}, where);
}

}  // namespace Orvane::detection
