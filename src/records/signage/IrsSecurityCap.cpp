#include "Orvane/records/signage/IrsSecurityCap.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void IrsSecurityCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "SecurityCap", [&](xmlNode* root) { Parse(root->children); });
}

void IrsSecurityCap::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("supportUserNums", supportUserNums)
      .Read("userBondIpNums", userBondIpNums)
      .Read("userBondMacNums", userBondMacNums)
      .Read("issupIllegalLoginLock", issupIllegalLoginLock)
      .Read("securityVersion", securityVersion)
      .Read("keyIterateNum", keyIterateNum)
      .Visit("isSupportUserCheck", [&](xmlNode* flag) {
        isSupportUserCheck = GetNodeBool(flag) ? 1 : 0;
        return true;
      });
}

bool IrsSecurityCap::GetPublishServerSecurityCap(IrsSecurityCap& out, unsigned int& error,
                                                 int userId) {
  return request::Fetch(out, error, userId, request::Line("GET /KORVA/Security/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetPublishServerSecurityCap"));
}

}  // namespace Orvane
