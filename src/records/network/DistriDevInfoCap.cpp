#include "Orvane/records/network/DistriDevInfoCap.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

/// Limits stand in the attributes or, failing that, in child elements.
void ReadLimits(xmlNode* element, MinMaxElement& limits) {
  MinMaxElement attributes;
  attributes.ParseProp(element);
  if (attributes.present) {
    limits.ParseProp(element);
  } else {
    limits.Parse(element->children);
  }
}

}  // namespace

void IpAddressCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("ipVersion", ipVersion)
      .Read("ipAddress", ipAddress, ReadLimits)
      .Read("ipv6Address", ipv6Address, ReadLimits);
}

void DistriDevInfoCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("IpAddress", ipAddress)
      .Read("portNo", portNo, ReadLimits)
      .Read("username", username, ReadLimits)
      .Read("password", password, ReadLimits);
}

void DistriDevServerParamCap::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id, ReadLimits)
      .Read("IpAddress", ipAddress)
      .Read("portNo", portNo, ReadLimits);
}

}  // namespace Orvane
