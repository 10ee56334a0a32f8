#include "Orvane/records/video/CVideoInputChannel.h"

#include "core/XmlReader.h"
#include "records/video/VideoInputReader.h"

namespace Orvane {
namespace {

void ReadChannel(xmlNode* element, CVideoInputChannelNode& out) {
  ReadVideoInput(xml::Markup(element), out);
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
