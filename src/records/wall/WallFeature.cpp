#include "Orvane/records/wall/WallFeature.h"

#include "core/XmlReader.h"

namespace Orvane {

void WallFeature::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled, xml::kOnlyTrue);
}

}  // namespace Orvane
