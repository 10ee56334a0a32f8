#include "Orvane/records/video/CEagleIsPTZChannel.h"

#include "core/XmlReader.h"

namespace Orvane {

void CEagleIsPTZChannel::Parse(const std::string& text) {
  xml::ReadMarkup(text, "ChannelInfoList", [&](xmlNode* root) {
    xml::Cursor channels = xml::Markup(root);
    while (xmlNode* channel = channels.Take("ChannelInfo")) {
      xmlNode* panorama = xml::Markup(channel).Take("PanoramaCamera");
      xmlNode* ptz = xml::Markup(panorama).Take("PTZCtrl");
      xml::Markup(ptz).Each("InsertChanNo", insertChanNo, xml::kFirstOnly);
    }
  });
}

}  // namespace Orvane
