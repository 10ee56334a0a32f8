#include "Orvane/records/network/NetworkInterfaceListCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void WirelessCap::Parse(xmlNode* first) { xml::Siblings(first, present).Read("enabled", enabled); }

void NetworkInterfaceCap::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("id", id).Read("Wireless", wireless, xml::kPresentOnHit);
}

void NetworkInterfaceListCap::Parse(const std::string& text) {
  xml::ReadNamedDocument(text, "NetworkInterfaceList", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Each("NetworkInterface", interfaces, xml::kSkipChildless);
  });
}

bool NetworkInterfaceListCap::getNetworkInterfaceListAbility(NetworkInterfaceListCap& out,
                                                             unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId, request::Line("GET /KORVA/System/Network/interfaces/capabilities\r\n"),
      {.buffer = {.step = 16384, .limit = 1638400},
       .padding = request::kPaddedLine,
       .atLimit = {.debug = {"[tuv]failure to ",
                             "NetworkInterfaceListCap::getNetworkInterfaceListAbility"}}});
}

}  // namespace Orvane
