#include "Orvane/records/video/CSingleVideoInputChannelNode.h"

#include "core/Request.h"
#include "core/XmlReader.h"
#include "records/video/VideoInputReader.h"

namespace Orvane {

void CSingleVideoInputChannelNode::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoInputChannel", [&](xmlNode* root) {
    ReadVideoInput(xml::Children(root, present), *this)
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
