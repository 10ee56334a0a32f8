#include "Orvane/records/video/CVideoInputChannel.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadChannel(xmlNode* element, CVideoInputChannelNode& out) {
  xml::Markup(element)
      .Read("id", out.id)
      .Read("inputPort", out.inputPort)
      .Read("videoInputEnabled", out.videoInputEnabled)
      .Read("name", out.name)
      .Read("videoFormat", out.videoFormat)
      .Read("portType", out.portType)
      .Read("resDesc", out.resDesc)
      .Read("channelType", out.channelType)
      .Read("channelDescription", out.channelDescription);
}

}  // namespace

void CVideoInputChannelNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "VideoInputChannel", [&](xmlNode* root) { ReadChannel(root, *this); });
}

void CVideoInputChannel::Parse(const std::string& text) {
  xml::ReadMarkup(text, "VideoInputChannelList", [&](xmlNode* root) {
    xml::Markup(root).Each("VideoInputChannel", channels, ReadChannel);
  });
}

}  // namespace Orvane
