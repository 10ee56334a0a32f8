#include "core/AbilityQuery.h"

#include "core/XmlDocument.h"
#include "core/XmlWriter.h"

namespace Orvane::request {
namespace {

std::string Query(const char* root, const std::string& part, std::optional<long long> channel) {
  xml::Lines query(xml::kOneLine);
  query.Open(root, xml::kVersion);
  if (channel) query.Leaf("channelNO", *channel);
  if (!part.empty()) query.Raw('<' + part + "/>");
  return query.Finish();
}

/// Whether "<text/>" is one well-formed tag. With no "<" of its own, the text cannot open another.
bool FitsOneTag(const std::string& text) {
  if (text.find('<') != std::string::npos || text.find('\0') != std::string::npos) return false;
  return xml::Parse('<' + text + "/>").document != nullptr;
}

}  // namespace

Call AbilityPart(std::uint32_t type, const char* root, const std::string& part,
                 std::optional<long long> channel) {
  return Ability(type, Query(root, part, channel)).RefusedUnless(part.empty() || xml::IsName(part));
}

Call AbilityElement(std::uint32_t type, const char* root, const std::string& nameAndAttributes) {
  return Ability(type, Query(root, nameAndAttributes, std::nullopt))
      .RefusedUnless(nameAndAttributes.empty() || FitsOneTag(nameAndAttributes));
}

}  // namespace Orvane::request
