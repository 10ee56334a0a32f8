#include "Orvane/records/video/ImageCapability.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void ImageCapability::Parse(const std::string& text) {
  xml::ReadMarkup(text, "ImageCap", [&](xmlNode* root) {
    present = true;
    xml::Markup(root)
        .Read("isSupportRegionalExposure", isSupportRegionalExposure, xml::kOnlyTrue)
        .Read("isSupportRegionalFocus", isSupportRegionalFocus, xml::kOnlyTrue);
  });
}

bool ImageCapability::GetImageCapability(ImageCapability& out, unsigned int& error, int userId,
                                         int channel) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Image/channels/{}/imageCap\r\n", channel));
}

}  // namespace Orvane
