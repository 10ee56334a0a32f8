#include "Orvane/records/thermal/HealthDetectionCap.h"

#include "core/XmlReader.h"

namespace Orvane {

void HealthDetectionCap::Parse(const std::string& text) {
  xml::ReadMarkup(text, "ThermIntell", [&](xmlNode* root) {
    xml::Markup(root, present).Visit("intellType", [&](xmlNode* element) {
      thermometryAndHealthTracking = xml::LeafText(element) == "thermometryAndHealthTracking";
      return true;
    });
  });
}

}  // namespace Orvane
