#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// Whether a device can be administered over HTTP and HTTPS, and on which ports.
struct ORVANE_API AdminAccessProtocolXML {
  explicit AdminAccessProtocolXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetAdminAccessProtocol(AdminAccessProtocolXML& out, unsigned int& error, int userId);

  bool present = false;  ///< Whether either port was reported.
  bool redirectToHttps = false;
  bool httpEnabled = false;
  int httpPort = -1;  ///< -1 unless reported.
  bool httpsEnabled = false;
  int httpsPort = -1;  ///< -1 unless reported.
};

}  // namespace Orvane
