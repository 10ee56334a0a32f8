#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// An account and the password that it is to get.
struct ORVANE_API StruModifyPassWordXML {
  int id = 0;
  std::string userName;
  std::string loginPassword;  ///< The one that the client logged in with.
  std::string statusString;   ///< From the device's answer; never sent.
  std::string password;       ///< The new one.
};

/// A request to change a password, and the device's answer to it.
struct ORVANE_API ModifyPassWordXML {
  explicit ModifyPassWordXML(const std::string& text = "") { Parse(text); }
  /// Reads the answer.
  void Parse(const std::string& text);
  std::string MakeXml() const;

  bool present = false;
  StruModifyPassWordXML user;
};

}  // namespace Orvane
