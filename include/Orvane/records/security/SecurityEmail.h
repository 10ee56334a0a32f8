#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The addresses to which a device sends its security notices.
struct ORVANE_API SecurityEmail {
  explicit SecurityEmail(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool flag = false;  ///< For the caller's own use.
  JsonStatus status;
  std::vector<std::string> emailAddress;
  bool valid = true;  ///< False when the last fetch of the addresses failed.
};

/// How many addresses a device accepts for its security notices.
struct ORVANE_API SecurityEmailCapability {
  explicit SecurityEmailCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool flag = false;  ///< For the caller's own use.
  JsonStatus status;
  int emailAddressNum = 0;
};

}  // namespace Orvane
