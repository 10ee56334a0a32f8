#include "Orvane/records/device/EagleEyeCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void EagleEyeCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "EagleEyeCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Read("devType", devType);
  });
}

bool EagleEyeCapability::GetEagleEyeCapability(EagleEyeCapability& out, unsigned int& error,
                                               int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/System/eagleEye/capabilities"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetEagleEyeCapability"}}});
}

}  // namespace Orvane
