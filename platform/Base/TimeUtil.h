#pragma once

#include <cstdint>
#include <string>

#include "Base/Export.h"

namespace Base::TimeUtil {

/// Seconds since 1970 for "2024-05-17T08:30:00", which a fraction and a zone ("Z", "+08:00",
/// "-0330", "+01") may follow. Without a zone the time is local. Any other text gives 0.
BASE_API std::int64_t ISODatetime2TimeT(const std::string& text);

}  // namespace Base::TimeUtil
