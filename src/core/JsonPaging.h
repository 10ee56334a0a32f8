#pragma once

// The keys that paged searches share. Each function serves any record with members of the keys'
// names, and gives back its view so that the record's other keys can follow.

#include <string>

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

/// The whole request in the spelling of switches and wireless controllers, inside the object `key`.
template <class Request>
std::string MatchRequest(const char* key, const Request& request) {
  return WriteDocument([&](Writer root) {
    root[key]
        .Write("searchID", request.searchID)
        .Write("maxMatchResults", request.maxMatchResults)
        .Write("searchResultsPosition", request.searchResultsPosition);
  });
}

/// What the pages that answer a `MatchRequest` begin with.
template <class Page>
Reader ReadMatchPage(Reader page, Page& out) {
  return page.Read("searchID", out.searchID)
      .Read("responseStatus", out.responseStatus)
      .Read("responseStatusStrg", out.responseStatusStrg)
      .Read("totalMatches", out.totalMatches)
      .Read("numOfMatches", out.numOfMatches);
}

}  // namespace Orvane::json
