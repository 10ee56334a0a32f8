#include "Orvane/records/thermal/SubscribeCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SubscribeCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "SubscribeEventCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isSupportModifySubscribeEvent", isSupportModifySubscribeEvent);
  });
}

bool SubscribeCapability::GetSubscribeCap(SubscribeCapability& out, unsigned int& error, int userId,
                                          int /*channel*/) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/Event/notification/subscribeEventCap\r\n"),
      {.errors = request::kExtendedErrors,
       .onFailure = request::kNumberOnly,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetSubscribeCap"}}});
}

}  // namespace Orvane
