#pragma once

#include <string>

#include "core/JsonPaging.h"

namespace Orvane {

/// Reads the reply to a search for measurements, each of them through `read(item, measurement)`.
template <class Page, class Function>
void ReadMeasurementPage(const std::string& text, Page& out, const Function& read, Where where) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        json::ReadPageCounts(root["SearchResult"].With(json::kIfTyped), out)
            .Each("SearchItems", out.SearchItems, read, json::kIfArray);
      },
      {}, where);
}

}  // namespace Orvane
