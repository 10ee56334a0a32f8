#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The permissions of a role.
struct ORVANE_API RolePermList {
  explicit RolePermList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<std::string> rolePerm;
};

/// A role that a user can have.
struct ORVANE_API Role {
  explicit Role(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = -1;  ///< -1 until it is reported.
  std::string roleName;
  RolePermList rolePermList;
};

/// The roles of a server.
struct ORVANE_API RoleList {
  explicit RoleList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  std::vector<Role> role;
};

/// The roles that a publishing server offers, with their permissions.
struct ORVANE_API UserRoleCap {
  explicit UserRoleCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetUserRoleAbility(UserRoleCap& out, unsigned int& error, int userId,
                                 const std::string& /*ignored*/);

  bool present = false;
  RoleList roleList;
};

}  // namespace Orvane
