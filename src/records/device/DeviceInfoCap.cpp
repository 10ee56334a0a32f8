#include "Orvane/records/device/DeviceInfoCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void DeviceInfoCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "DeviceInfo", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("model", model, xml::kKeepCursor)
        .Read("model", modelText, xml::kNotCounted)
        .Read("serialNumber", serialNumber)
        .Read("shortSerialNumber", shortSerialNumber);
  });
}

bool DeviceInfoCap::GetDeviceInfoCapability(DeviceInfoCap& out, unsigned int& error, int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/System/deviceInfo/capabilities"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "DeviceInfoCap::GetDeviceInfoCapability"}}});
}

}  // namespace Orvane
