#pragma once

#include <string>

#include "Base/Export.h"

namespace Base::GuidUtil {

/// A fresh search identifier: 32 random hexadecimal digits.
BASE_API std::string Create32SearchID();

}  // namespace Base::GuidUtil
