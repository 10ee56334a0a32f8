#include "Orvane/records/security/OnlineUserList.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void ClientAddress::Parse(xmlNode* first) {
  xml::Siblings(first, present).Read("ipAddress", ipAddress).Read("ipv6Address", ipv6Address);
}

void OnlineUser::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("id", id)
      .Read("name", name)
      .Read("type", type)
      .Read("loginTime", loginTime)
      .Read("clientAddress", clientAddress);
}

void OnlineUserList::Parse(const std::string& text) {
  xml::ReadDocument(text, "OnlineUserList", [&](xmlNode* root) {
    xml::Siblings(root->children, present).Each("OnlineUser", users);
  });
}

bool OnlineUserList::GetOnlineUserList(OnlineUserList& out, unsigned int error, int userId) {
  return request::Fetch(out, error, userId, request::StandardConfig(4367),
                        {.buffer = {.step = 8192, .limit = 81920},
                         .errors = {.growsOn1001 = true},
                         .atLimit = {.setsLastError = true}});
}

}  // namespace Orvane
