#pragma once

#include "Tvk/Export.h"

/// Formats like printf and writes the line to the log at debug level.
extern "C" TVK_API void TVK_OutputDebug(const char* format, ...);
