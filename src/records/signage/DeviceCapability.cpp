#include "Orvane/records/signage/DeviceCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SystemCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("isSupportMetadata", isSupportMetadata);
}

void DeviceCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "DeviceCap", [&](xmlNode* root) { Parse(root); });
}

void DeviceCapability::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("SysCap", sysCap)
      .Read("isSupportDiscoveryMode", isSupportDiscoveryMode);
}

bool DeviceCapability::GetDeviceCapAbility(DeviceCapability& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/System/capabilities\r\n"),
      {.buffer = {.step = 16384, .limit = 16384000},
       .atLimit = {.debug = {"[jo]Failure to ", "DeviceCapability::GetDeviceCapAbility"}},
       .keeps = request::kKeepError});
}

}  // namespace Orvane
