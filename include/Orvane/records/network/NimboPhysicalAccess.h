#pragma once

// Proving physical access to a device to the Nimbo cloud service.

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The token by which a device is to know its user.
struct ORVANE_API NimboPhysicalAccessUserTokenConfigParam {
  /// Without a token there is no body at all.
  std::string MakeJsonStr() const;

  std::string userToken;
};

/// The token that a device holds, and when it runs out.
struct ORVANE_API NimboPhysicalAccessDevToken {
  explicit NimboPhysicalAccessDevToken(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string userToken;
  std::string expirationTime;
};

/// The content of a device's QR code.
struct ORVANE_API NimboQRCode {
  explicit NimboQRCode(const std::string& text = "") { Parse(text); }
  /// Also takes the code from a reply that breaks off behind it.
  void Parse(const std::string& text);

  std::string QRCode;
};

}  // namespace Orvane
