#include "Orvane/records/alarm/DeviceIOCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void DeviceIOCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "IOCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("IOInputPortNums", ioInputPortNums)
        .Read("IOOutputPortNums", ioOutputPortNums);
  });
}

bool DeviceIOCapability::GetDeviceIOCapability(DeviceIOCapability& out, unsigned int& error,
                                               int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/System/IO/capabilities\r\n"),
      {.errors = request::kExtendedErrors,
       .onFailure = request::kNumberOnly,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetDeviceIOCapability"}}});
}

}  // namespace Orvane
