#include "Orvane/records/signage/SecurityAbility.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SecurityCfgParam::Parse(xmlNode* element) {
  xml::Children(element, present).Read("sshServer", sshServer);
}

void SecurityAbility::Parse(const std::string& text) {
  xml::ReadDocument(text, "SecurityAbility", [&](xmlNode* root) { Parse(root); });
}

void SecurityAbility::Parse(xmlNode* element) {
  xml::Children(element, present).Read("SecurityCfgParam", securityCfgParam);
}

bool SecurityAbility::GetSecurityAbility(SecurityAbility& out, unsigned int& error, int userId) {
  constexpr char kQuery[] =
      R"(<SecurityAbility version="2.0"><channelNO>1</channelNO></SecurityAbility>)";
  constexpr request::Message kTooLarge{"[KVD]failure to ", "CCapabilityApp::GetSecurityAbility"};
  return request::Fetch(out, error, userId, request::Ability(17, kQuery),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = request::kExtendedErrors,
                         .atLimit = {.debug = kTooLarge, .log = kTooLarge, .setsLastError = true},
                         .keeps = request::kKeepError});
}

}  // namespace Orvane
