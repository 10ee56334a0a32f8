#include "Orvane/records/device/OptionConverters.h"

#include <algorithm>

#include "Orvane/records/device/BasicCapability.h"
#include "core/OptionWords.h"

namespace Orvane {

bool ConvertHandleTypeFromXmlStr(std::vector<AlarmHandleType::HandleType>& out,
                                 const OptElement<std::string>& options, int userId) {
  if (!kHandleTypes.Convert(out, options.opt)) return false;
  if (userId == -1 || std::ranges::count(out, AlarmHandleType::kUploadFtp) != 0) return true;

  BasicCapability basic;
  unsigned int error = 0;
  BasicCapability::GetBasicCapability(basic, error, userId);
  if (basic.softwareCapability.uploadFTP) out.push_back(AlarmHandleType::kUploadFtp);
  return true;
}

bool ConvertRecordTypeFromXmlStr(std::vector<RecordType::Type>& out,
                                 const OptElement<std::string>& options) {
  return kRecordTypes.Convert(out, options.opt);
}

bool ConvertCaptureTypeFromXmlStr(std::vector<CaptureType::Type>& out,
                                  const OptElement<std::string>& options) {
  return kCaptureTypes.Convert(out, options.opt);
}

}  // namespace Orvane
