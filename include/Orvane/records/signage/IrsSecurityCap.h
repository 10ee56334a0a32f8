#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The limits on a publishing server's users, and how their logins are protected.
struct ORVANE_API IrsSecurityCap {
  explicit IrsSecurityCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* first);

  static bool GetPublishServerSecurityCap(IrsSecurityCap& out, unsigned int& error, int userId);

  bool present = false;
  int supportUserNums = 0;
  int userBondIpNums = 0;
  int userBondMacNums = 0;
  bool issupIllegalLoginLock = false;
  int securityVersion = 0;
  int keyIterateNum = 0;
  int isSupportUserCheck = 0;  ///< 0 or 1.
};

}  // namespace Orvane
