#pragma once

#include <string>

#include "core/Request.h"
#include "core/XmlWriter.h"

namespace Orvane {

/// Asks for the board in a slot: for the one element `item` of its entry, or else for everything.
inline request::Call SubSystemRequest(const char* slotTag, unsigned int slotNo,
                                      const char* entryTag, const std::string& item) {
  xml::Lines body(xml::kOneLine);
  body.Open("VideoPlatformAbility", xml::kVersion).Leaf(slotTag, slotNo);
  if (!item.empty()) body.Open(entryTag).Raw('<' + item + "/>");
  return request::Ability(17, body.Finish()).RefusedUnless(item.empty() || xml::IsName(item));
}

}  // namespace Orvane
