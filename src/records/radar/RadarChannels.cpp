#include "Orvane/records/radar/RadarChannels.h"

#include "core/XmlReader.h"

namespace Orvane {

void GetReaderMode::Parse(const std::string& text) {
  xml::ReadDocument(text, "DeviceInfo",
                    [&](xmlNode* root) { xml::Children(root).Read("model", model); });
}

void GetRadarChannelStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannelStatus", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("id", id)
        .Read("sourceInputPortDescriptor", sourceInputPortDescriptor)
        .Read("online", online, xml::kNotCounted);
  });
}

void RadarIPCName::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("adminProtocol", adminProtocol)
      .Read("addressingFormatType", addressingFormatType)
      .Read("hostName", hostName)
      .Read("ipAddress", ipAddress)
      .Read("ipv6Address", ipv6Address)
      .Read("adminPortNo", adminPortNo)
      .Read("srcInputPort", srcInputPort)
      .Read("userName", userName)
      .Read("password", password);
}

void RadarIPC::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("name", name)
      .Read("sourceInputPortDescriptor", sourceInputPortDescriptor);
}

void RadarIPCListXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannelList", [&](xmlNode* root) {
    xml::Siblings(root->children).Each("InputProxyChannel", RadarIPCList, xml::kSkipChildless);
  });
}

}  // namespace Orvane
