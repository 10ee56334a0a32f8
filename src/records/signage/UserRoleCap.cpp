#include "Orvane/records/signage/UserRoleCap.h"

#include "core/XmlReader.h"
#include "records/signage/FetchOptions.h"

namespace Orvane {

void RolePermList::Parse(xmlNode* element) {
  xml::Children(element, present).Each("rolePerm", rolePerm);
}

void Role::Parse(xmlNode* element) {
  xml::Children(element, present)
      .Read("id", id)
      .Read("roleName", roleName)
      .Read("RolePermList", rolePermList, xml::kPresentOnHit);
}

void RoleList::Parse(xmlNode* element) {
  // Present through a role of this reading; roles held before do not count.
  xml::Children(element, present).VisitEach("Role", [&](xmlNode* entry) {
    role.emplace_back(entry);
    return true;
  });
}

void UserRoleCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "UserRole", [&](xmlNode* root) { Parse(root); });
}

void UserRoleCap::Parse(xmlNode* element) {
  xml::Children(element, present).Read("RoleList", roleList, xml::kPresentOnHit);
}

bool UserRoleCap::GetUserRoleAbility(UserRoleCap& out, unsigned int& error, int userId,
                                     const std::string& /*ignored*/) {
  return request::Fetch(out, error, userId,
                        request::Line("GET /KORVA/Publish/userRole/capabilities\r\n"),
                        signage::FetchOptions("CCapabilityApp::GetUserRoleAbility"));
}

}  // namespace Orvane
