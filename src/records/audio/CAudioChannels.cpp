#include "Orvane/records/audio/CAudioChannels.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadChannel(xmlNode* element, CAudioChannelNode& out) {
  xml::Markup(element)
      .Read("id", out.id)
      .Read("enabled", out.enabled)
      .Read("type", out.type)
      .Read("name", out.name);
  if (out.type.empty()) out.type = "audioIn";
}

}  // namespace

void CAudioChannelNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "AudioChannel", [&](xmlNode* root) { ReadChannel(root, *this); });
}

void CAudioChannels::Parse(const std::string& text) {
  xml::ReadMarkup(text, "AudioChannelList", [&](xmlNode* root) {
    xml::Markup(root).Each("AudioChannel", audioChannelList, ReadChannel);
  });
}

}  // namespace Orvane
