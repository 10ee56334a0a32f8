#include "Orvane/records/storage/ClusterCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void ClusterCapability::Parse(const std::string& text) {
  xml::ReadDocument(text, "ClusterCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isSupportModeSwitch", isSupportModeSwitch)
        .Read("isSupportCreation", isSupportCreation)
        .Read("isSupportAddition", isSupportAddition)
        .Read("isSupportDeletion", isSupportDeletion)
        .Read("maxSlaveNumber", maxSlaveNumber)
        .Read("maxChannelNumber", maxChannelNumber)
        .Read("maxBandwidth", maxBandwidth)
        .Read("isSupportDeviceConfig", isSupportDeviceConfig)
        .Read("isSupportStatus", isSupportStatus);
  });
}

bool ClusterCapability::GetClusterCap(ClusterCapability& out, unsigned int& error, int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/ContentMgmt/Cluster/capabilities\r\n"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetClusterCap"}}});
}

}  // namespace Orvane
