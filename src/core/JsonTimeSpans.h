#pragma once

// The two forms in which a search names the times to look at. Each function serves any record with
// members of the keys' names, and gives back its view so that the record's other keys can follow.

#include "core/JsonWriter.h"

namespace Orvane::json {

/// The request's own bounds as a list of one span; an empty bound is sent too.
template <class Request>
Writer WriteOneSpan(Writer out, const Request& request) {
  out["timeSpanList"]
      .Append()
      .Write("startTime", request.startTime)
      .Write("endTime", request.endTime);
  return out;
}

/// The request's list of spans. An empty bound is left out, so a span without any is null.
template <class Request>
Writer WriteSpanList(Writer out, const Request& request) {
  return out.Each("timeSpanList", request.timeSpanList, [](Writer item, const auto& span) {
    item.WriteUnlessEmpty("startTime", span.startTime).WriteUnlessEmpty("endTime", span.endTime);
  });
}

}  // namespace Orvane::json
