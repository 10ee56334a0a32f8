#pragma once

#include <source_location>
#include <string>

#include "Base/StringUtil.h"
#include "Tvk/Debug.h"

namespace Orvane {

using Base::StringUtil::FormatString;

/// The place that a log line is attributed to. Helpers take it as a last, defaulted parameter, so
/// that the line names the operation and not the helper.
using Where = std::source_location;

void LogError(const std::string& message, Where where = Where::current());
void LogInfo(const std::string& message, Where where = Where::current());

}  // namespace Orvane
