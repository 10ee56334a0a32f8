#include "Orvane/records/video/VideoCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void VideoCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "VideoCap", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("isSupportCounting", isSupportCounting)
        .Read("isSupportMultiChannelCounting", isSupportMultiChannelCounting);
  });
}

}  // namespace Orvane
