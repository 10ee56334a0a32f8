#include "Orvane/records/signage/Address.h"

#include "core/XmlReader.h"

namespace Orvane {

void IpAddress::Parse(xmlNode* element) {
  xml::Children(element, present).Read("ipVersion", ipVersion);
}

void Address::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("addressingFormatType", addressingFormatType)
      .Read("hostName", hostName)
      .Read("IpAddress", IpAddress)
      .Read("portNo", portNo);
}

void GeneralIPC::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("IpAddress", IpAddress)
      .Read("portNo", portNo)
      .Read("channelNo", channelNo)
      .Read("userName", userName)
      .Read("passWord", passWord)
      .Read("transmitProtocol", transmitProtocol)
      .Read("streamType", streamType);
}

}  // namespace Orvane
