#include "Orvane/records/device/CDeviceInfo.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void CDeviceInfo::Parse(const std::string& text) {
  xml::ReadMarkup(text, "DeviceInfo", [&](xmlNode* root) {
    xml::Markup(root)
        .Read("model", model)
        .Read("serialNumber", serialNumber)
        .Read("macAddress", macAddress)
        .Read("firmwareVersion", firmwareVersion)
        .Read("firmwareReleasedDate", firmwareReleasedDate)
        .Read("deviceType", deviceType);
  });
}

bool CDeviceInfo::GetDeviceInfo(CDeviceInfo& out, unsigned int& error, int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/System/deviceInfo\r\n"),
                        {.buffer = {.step = 16384, .limit = 1638400},
                         .padding = request::kPaddedLine,
                         .atLimit = request::Debug("CDeviceInfo::GetDeviceInfo")});
}

}  // namespace Orvane
