#include "Orvane/records/face/FDnameXmlParseConfig.h"

#include "core/XmlReader.h"

namespace Orvane {

void FDnameXmlParseConfig::Parse(const std::string& text) {
  xml::ReadDocument(text, "FDDescription", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("name", name)
        .Read("phoneNumber", phoneNumber)
        .Read("prompt", prompt)
        .Read("provinceName", provinceName)
        .Read("cityName", cityName);
  });
}

}  // namespace Orvane
