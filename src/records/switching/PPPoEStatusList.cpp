#include "Orvane/records/switching/PPPoEStatusList.h"

#include "core/XmlReader.h"

namespace Orvane {

void IPAddress::Parse(xmlNode* element) {
  xml::Children(element).Read("ipAddress", ipAddress).Read("ipv6Address", ipv6Address);
}

void PPPoEStatus::Parse(xmlNode* element) {
  xml::Children(element)
      .Read("id", id)
      .Read("enabled", enabled)
      .Read("ethernetIfId", ethernetIfId)
      .Read("ipAddress", ipAddress)
      .Read("subnetMask", subnetMask)
      .Read("ipv6Address", ipv6Address)
      .Read("bitMask", bitMask)
      .Read("DefaultGateway", defaultGateway)
      .Read("PrimaryDNS", primaryDNS)
      .Read("SecondaryDNS", secondaryDNS)
      .Read("networkStatus", networkStatus)
      .Read("notConnectedType", notConnectedType)
      .Read("connectedTime", connectedTime)
      .Read("connectedType", connectedType)
      .Read("uPlinkRate", uPlinkRate)
      .Read("downlinkRate", downlinkRate);
}

void PPPoEStatusList::Parse(xmlNode* element) {
  xml::Children(element).Each("PPPoEStatus", pppoeStatus);
}

void PPPoEStatusList::Parse(const std::string& text) {
  ParseFromXmlString(*this, text, "PPPoEStatusList");
}

}  // namespace Orvane
