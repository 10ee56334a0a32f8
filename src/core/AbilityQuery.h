#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Request.h"

namespace Orvane::request {

/// An ability whose request document `root` holds the channel, if there is one, and then an empty
/// element `part`, unless that text is empty. A part that is no XML name is refused.
Call AbilityPart(std::uint32_t type, const char* root, const std::string& part,
                 std::optional<long long> channel = std::nullopt);

/// `AbilityPart` where attributes may follow the element's name. A text that would make anything
/// but one empty element is refused.
Call AbilityElement(std::uint32_t type, const char* root, const std::string& nameAndAttributes);

}  // namespace Orvane::request
