#pragma once

// The keys that paged searches share. Each function serves any record with members of the keys'
// names, and gives back its view so that the record's other keys can follow.

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane::json {

/// The progress of a search whose matches are ready.
inline constexpr int kSearchFinished = 100;

/// Which matches a request asks for.
template <class Request>
Writer WritePageWindow(Writer out, const Request& request) {
  return out.Write("searchResultPosition", request.searchResultPosition)
      .Write("maxResults", request.maxResults);
}

/// Whether more pages follow, and the numbers of matches.
template <class Page>
Reader ReadPageCounts(Reader page, Page& out) {
  return page.Read("responseStatusStrg", out.responseStatusStrg)
      .Read("numOfMatches", out.numOfMatches)
      .Read("totalMatches", out.totalMatches);
}

}  // namespace Orvane::json
