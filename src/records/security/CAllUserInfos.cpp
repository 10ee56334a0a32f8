#include "Orvane/records/security/CAllUserInfos.h"

#include "core/XmlReader.h"

namespace Orvane {
namespace {

void ReadUser(xmlNode* element, CUserInfoNode& out) {
  xml::Markup(element).Read("id", out.id).Read("userName", out.userName);
}

}  // namespace

void CUserInfoNode::Parse(const std::string& text) {
  xml::ReadMarkup(text, "User", [&](xmlNode* root) { ReadUser(root, *this); });
}

void CAllUserInfos::Parse(const std::string& text) {
  xml::ReadMarkup(text, "UserList",
                  [&](xmlNode* root) { xml::Markup(root).Each("User", users, ReadUser); });
}

}  // namespace Orvane
