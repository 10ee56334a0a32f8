#include "Orvane/records/statistics/FaceFlowSupportCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void FaceFlowSupportCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "CountingSearchCap", [&](xmlNode* root) {
    xml::Children(root).Inside("FaceAttribute", [&](xml::Cursor attributes) {
      if (attributes.Take("gender") && attributes.Take("ageGroup")) {
        isSupportGender = true;
        isSupportAgeGroup = true;
      }
    });
  });
}

}  // namespace Orvane
