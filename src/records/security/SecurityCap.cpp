#include "Orvane/records/security/SecurityCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SecurityLimits::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("LoginPasswordLenLimit", loginPasswordLenLimit)
      .Read("SecurityAnswerLenLimit", securityAnswerLenLimit);
}

void SecurityCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "SecurityCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("isSupportOnlineUser", isSupportOnlineUser, xml::kExists)
        .Read("isSupportGetOnlineUserListSC", isSupportGetOnlineUserListSC, xml::kExists)
        .Read("SecurityLimits", securityLimits)
        .Read("supportIPCActivatePassword", supportIPCActivatePassword, xml::kExists)
        .Read("isSupportSecurityEmail", isSupportSecurityEmail, xml::kExists);
  });
}

bool SecurityCap::GetSecurityCap(SecurityCap& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId, request::StandardAbility(3751),
      {.buffer = {.step = 8192, .limit = 81920}, .errors = request::kExtendedErrors});
}

}  // namespace Orvane
