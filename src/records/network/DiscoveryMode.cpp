#include "Orvane/records/network/DiscoveryMode.h"

#include "core/XmlReader.h"
#include "core/XmlWriter.h"

namespace Orvane {

void DiscoveryMode::Parse(const std::string& text) {
  xml::ReadDocument(text, "DiscoveryMode", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("ONVIFDiscoveryMode", ONVIFDiscoveryMode)
        .Read("KORVADiscoveryMode", KORVADiscoveryMode)
        .Read("PcapMode", PcapMode)
        .Read("Wemb", Wemb);
  });
}

xmlNode* DiscoveryMode::CreateXmlNodePtr() const {
  return xml::Tree("DiscoveryMode")
      .Leaf("ONVIFDiscoveryMode", ONVIFDiscoveryMode)
      .Leaf("KORVADiscoveryMode", KORVADiscoveryMode)
      .Leaf("PcapMode", PcapMode)
      .Leaf("Wemb", Wemb)
      .Release();
}

std::string DiscoveryMode::createString() const { return MakeXmlString(*this, "v2.0"); }

}  // namespace Orvane
