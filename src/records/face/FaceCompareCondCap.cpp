#include "Orvane/records/face/FaceCompareCondCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void FaceCompareCondCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "FaceCompareCond", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("interorbitalDistance", interorbitalDistance, xml::kFromChildren)
        .Read("faceScore", faceScore, xml::kFromChildren)
        .Read("similarity", similarity, xml::kFromChildren)
        .Read("cameraType", cameraType)
        .Read("cameraChannel", cameraChannel, xml::kFromChildren);
  });
}

}  // namespace Orvane
