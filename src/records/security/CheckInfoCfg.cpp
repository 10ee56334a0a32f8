#include "Orvane/records/security/CheckInfoCfg.h"

#include "core/XmlReader.h"

namespace Orvane {

void CheckInfoCfg::Parse(const std::string& text) {
  xml::ReadDocument(text, "CheckInfo", [&](xmlNode* root) {
    xml::Children(root, present)
        .Read("randomString", randomString)
        .Read("verificationCode", verificationCode);
  });
}

}  // namespace Orvane
