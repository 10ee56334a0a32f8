#pragma once

// What the XML searches for faces, persons and vehicles share. Each template serves any record with
// members of the elements' names.

#include <string>

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane::recognition {

/// Reads what every page of matches begins with, and gives the cursor for the matches. As a rule
/// the status alone does not make a page present.
template <class Page>
xml::Cursor ReadPageHead(xmlNode* root, Page& out, xml::ScalarTags status = xml::kNotCounted) {
  return xml::Siblings(root->children, out.present)
      .Read("searchID", out.searchID)
      .Read("responseStatus", out.responseStatus, status)
      .Read("responseStatusStrg", out.responseStatusStrg)
      .Read("numOfMatches", out.numOfMatches)
      .Read("totalMatches", out.totalMatches);
}

/// Reads which matches a description asks for.
template <class Description>
xml::Cursor ReadPageWindow(xml::Cursor fields, Description& out) {
  return fields.Read("searchID", out.searchID)
      .Read("searchResultPosition", out.searchResultPosition)
      .Read("maxResults", out.maxResults);
}

inline constexpr auto kReadModel = [](xmlNode* element, auto& out) {
  xml::Markup(element, out.present)
      .Read("similarity", out.similarity)
      .Read("modeData", out.modeData);
};

inline constexpr auto kReadChannel = [](xmlNode* element, auto& out) {
  xml::Markup(element, out.present).Read("channelID", out.channelID);
};

inline constexpr auto kReadChannels = [](xmlNode* element, auto& out) {
  xml::Markup(element, out.present).Each("Channel", out.channels, kReadChannel);
};

/// Fills a record from a text whose root, of any name, is the record's element.
template <class Record, class Reader>
void ReadAnyRoot(const std::string& text, Record& out, const Reader& read) {
  xml::ReadMarkup(text, xml::kAnyRoot, [&](xmlNode* root) { read(root, out); });
}

/// A request with a picture as its body. Bytes that cannot exist are refused.
inline request::Call PostPicture(const char* line, const char* data, int length) {
  const bool valid = length == 0 || (length > 0 && data != nullptr);
  return request::Line(line)
      .WithBorrowedBody({data, valid ? static_cast<std::size_t>(length) : 0})
      .RefusedUnless(valid);
}

inline constexpr request::Options kPictureOptions{.timeout = {30000}, .status = {8192}};

}  // namespace Orvane::recognition
