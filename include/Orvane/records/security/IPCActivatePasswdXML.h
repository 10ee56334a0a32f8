#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The password with which a recorder activates its network cameras.
struct ORVANE_API IPCActivatePasswdXML {
  explicit IPCActivatePasswdXML(const std::string& /*ignored*/ = "") {}

  bool present = false;  ///< Never set.
  std::string password;
};

}  // namespace Orvane
