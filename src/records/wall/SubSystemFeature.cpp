#include "Orvane/records/wall/SubSystemFeature.h"

#include "core/XmlReader.h"

namespace Orvane {

void SubSystemFeature::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("enabled", enabled, xml::kTrueSets);
}

}  // namespace Orvane
