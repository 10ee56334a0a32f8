#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The values that the SSH server setting may have.
struct ORVANE_API SecurityCfgParam {
  explicit SecurityCfgParam(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  OptElement<std::string> sshServer;
};

/// The security settings of a signage device.
struct ORVANE_API SecurityAbility {
  explicit SecurityAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* element);

  static bool GetSecurityAbility(SecurityAbility& out, unsigned int& error, int userId);

  bool present = false;
  SecurityCfgParam securityCfgParam;
};

}  // namespace Orvane
