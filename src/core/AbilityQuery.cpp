#include "core/AbilityQuery.h"

#include "core/XmlWriter.h"

namespace Orvane::request {

Call AbilityPart(std::uint32_t type, const char* root, const std::string& part,
                 std::optional<long long> channel) {
  xml::Lines query(xml::kOneLine);
  query.Open(root, xml::kVersion);
  if (channel) query.Leaf("channelNO", *channel);
  if (!part.empty()) query.Raw('<' + part + "/>");
  return Ability(type, query.Finish()).RefusedUnless(part.empty() || xml::IsName(part));
}

}  // namespace Orvane::request
