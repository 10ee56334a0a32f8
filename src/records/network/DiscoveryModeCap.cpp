#include "Orvane/records/network/DiscoveryModeCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void DiscoveryModeCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "DiscoveryModeCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("ONVIFDiscoveryMode", onvifDiscoveryMode)
        .Read("QZDiscoveryMode", qzDiscoveryMode)
        .Read("PcapMode", pcapMode)
        .Read("Wemb", wemb);
  });
}

bool DiscoveryModeCap::getDiscoveryModeAbility(DiscoveryModeCap& out, unsigned int& error,
                                               int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/System/discoveryMode/capabilities"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::getDiscoveryModeAbility"}}});
}

}  // namespace Orvane
