#include "Orvane/records/network/DistriDevInfoCap.h"

#include <utility>

#include "core/XmlReader.h"

namespace Orvane {
namespace {

/// Limits stand in the attributes or, failing that, in child elements.
void ReadLimits(xmlNode* element, MinMaxElement& limits) {
  const bool wasPresent = std::exchange(limits.present, false);
  limits.ParseProp(element);
  if (!limits.present) limits.Parse(element->children);
  limits.present |= wasPresent;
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
