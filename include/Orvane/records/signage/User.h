#pragma once

#include <map>
#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The lengths that a user's name and password may have.
struct ORVANE_API User {
  explicit User(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetUserAbility(User& out, unsigned int& error, int userId,
                             const std::string& /*ignored*/);

  bool present = false;
  MinMaxElement userName;
  MinMaxElement password;
};

/// The users of a publishing server.
struct ORVANE_API AllUserInfo {
  explicit AllUserInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Reads the first element "UserList" from this one on.
  void Parse(xmlNode* element);

  static bool GetUserIndexId(AllUserInfo& out, unsigned int& error, int userId,
                             const std::string& /*ignored*/);

  bool present = false;
  std::map<std::string, int> userList;  ///< Each user's number, by name.
};

}  // namespace Orvane
