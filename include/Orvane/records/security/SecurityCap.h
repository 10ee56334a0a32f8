#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The lengths that passwords and security answers may have.
struct ORVANE_API SecurityLimits {
  explicit SecurityLimits(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  MinMaxElement loginPasswordLenLimit;
  MinMaxElement securityAnswerLenLimit;
};

/// A device's functions for account security; a flag is true when listed, whatever the text.
struct ORVANE_API SecurityCap {
  explicit SecurityCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetSecurityCap(SecurityCap& out, unsigned int& error, int userId);

  bool present = false;
  bool isSupportOnlineUser = false;
  bool isSupportGetOnlineUserListSC = false;
  SecurityLimits securityLimits;
  bool supportIPCActivatePassword = false;
  bool isSupportSecurityEmail = false;
};

}  // namespace Orvane
