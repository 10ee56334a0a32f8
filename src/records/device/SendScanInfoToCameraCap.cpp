#include "Orvane/records/device/SendScanInfoToCameraCap.h"

namespace Orvane {

void SendScanInfoToCameraCap::Parse(const std::string& text) { status.Parse(text); }

}  // namespace Orvane
