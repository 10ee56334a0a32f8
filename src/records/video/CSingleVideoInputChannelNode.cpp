#include "Orvane/records/video/CSingleVideoInputChannelNode.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void CSingleVideoInputChannelNode::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoInputChannel", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("id", id)
        .Read("inputPort", inputPort)
        .Read("videoInputEnabled", videoInputEnabled)
        .Read("name", name)
        .Read("videoFormat", videoFormat)
        .Read("portType", portType)
        .Read("resDesc", resDesc)
        .Read("channelType", channelType)
        .Read("channelDescription", channelDescription)
        .EachIn("twoWayAudioChannelIDList", "twoWayAudioChannelID", twoWayAudioChannelIDList,
                xml::kPresentOnHit);
  });
}

bool CSingleVideoInputChannelNode::GetSingleVideoInputCfg(CSingleVideoInputChannelNode& out,
                                                          unsigned int& error, int userId,
                                                          int channel) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/System/Video/inputs/channels/{}\r\n", channel),
      {.errors = request::kExtendedErrors,
       .atLimit = request::Debug("CSingleVideoInputChannelNode::GetSingleVideoInputCfg")});
}

}  // namespace Orvane
