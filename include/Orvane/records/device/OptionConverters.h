#pragma once

// Each converter replaces `out` by the values of the words in `options.opt`, logs the words that it
// does not know, and is false only when there is no word at all.

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/OptionTypes.h"

namespace Orvane {

/// Not every device that can upload by FTP lists it. So unless it is listed, or `userId` is -1, the
/// device is asked for its basic capability.
ORVANE_API bool ConvertHandleTypeFromXmlStr(std::vector<AlarmHandleType::HandleType>& out,
                                            const OptElement<std::string>& options, int userId);

ORVANE_API bool ConvertRecordTypeFromXmlStr(std::vector<RecordType::Type>& out,
                                            const OptElement<std::string>& options);

ORVANE_API bool ConvertCaptureTypeFromXmlStr(std::vector<CaptureType::Type>& out,
                                             const OptElement<std::string>& options);

}  // namespace Orvane
