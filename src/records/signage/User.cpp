#include "Orvane/records/signage/User.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void User::Parse(const std::string& text) {
  xml::ReadDocument(text, "User", [&](xmlNode* root) { Parse(root); });
}

void User::Parse(xmlNode* element) {
  xml::Children(element, present).Read("userName", userName).Read("password", password);
}

bool User::GetUserAbility(User& out, unsigned int& error, int userId,
                          const std::string& /*ignored*/) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Security/users/1/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetUserAbility"));
}

void AllUserInfo::Parse(const std::string& text) {
  xml::ReadDocument(text, xml::kAnyRoot, [&](xmlNode* root) { Parse(root); });
}

void AllUserInfo::Parse(xmlNode* element) {
  if (!FindNode(element, "UserList")) return;
  xml::Children(element, present).VisitEach("User", [&](xmlNode* user) {
    int id = 0;
    std::string name;
    xml::Children(user).Read("id", id).Read("userName", name);
    if (!name.empty()) userList[name] = id;
    return !userList.empty();
  });
}

bool AllUserInfo::GetUserIndexId(AllUserInfo& out, unsigned int& error, int userId,
                                 const std::string& /*ignored*/) {
  // Both placeholders go out as they stand.
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Security/users?security=<security>&iv=<iv>\r\n"),
                        signage::FetchOptions("CCapabilityApp::AllUserInfo::GetUserIndexId"));
}

}  // namespace Orvane
