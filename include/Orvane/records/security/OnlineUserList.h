#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The address from which a user has logged in.
struct ORVANE_API ClientAddress {
  explicit ClientAddress(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string ipAddress;
  std::string ipv6Address;
};

/// A user who is logged in to a device.
struct ORVANE_API OnlineUser {
  explicit OnlineUser(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string id;
  std::string name;
  std::string type;
  std::string loginTime;
  ClientAddress clientAddress;
};

/// The users who are logged in to a device at the moment.
struct ORVANE_API OnlineUserList {
  explicit OnlineUserList(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `error` is a copy: the reason for a failure is in `Base::Error::GetLastError`.
  static bool GetOnlineUserList(OnlineUserList& out, unsigned int error, int userId);

  bool present = false;
  std::vector<OnlineUser> users;
};

}  // namespace Orvane
