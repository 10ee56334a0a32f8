#include "Orvane/records/device/InputProxyChannels.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadChannel(xmlNode* element, InputProxyChannelStatus& out) {
  xml::Children(element, out.present)
      .Read("id", out.id)
      .Inside("sourceInputPortDescriptor", [&](xml::Cursor source) {
        source.Read("ipAddress", out.ipAddress).Read("managePortNo", out.managePortNo);
      });
}

}  // namespace

void GetMaxChannels::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannel", [&](xmlNode* root) {
    xml::Children(root, present).Visit("id", [&](xmlNode* id) {
      idMin = xml::AttributeText(id, "min").value_or(idMin);
      idMax = xml::AttributeText(id, "max").value_or(idMax);
      return true;
    });
  });
}

void SrcInPortDescriptor::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("streamType", streamType);
}

void GetRadarChannelsStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannelStatus", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("sourceInputPortDescriptor", sourceInputPortDescriptor)
        .Read("online", online, xml::kNotCounted);
  });
}

void ChannelsStatus::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannelStatus", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("chanDetectResult", chanDetectResult)
        .Read("batteryPercentage", batteryPercentage);
  });
}

void InputProxyChannelStatusList::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannelStatusList", [&](xmlNode* root) {
    xml::Children(root, present)
        .Each("InputProxyChannelStatus", channels, ReadChannel, xml::kSkipChildless);
  });
}

void GetSubDeviceIDXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannel", [&](xmlNode* root) {
    xml::Children(root, present).Read("devIndex", devIndex);
  });
}

void GetSubDeviceTransCapDXML::Parse(const std::string& text) {
  xml::ReadDocument(text, "InputProxyChannelListCap", [&](xmlNode* root) {
    xml::Children(root, present).Read("isSupportDevIndex", isSupportDevIndex);
  });
}

}  // namespace Orvane
