#pragma once

// Time settings that the client sends and fetches itself. No reader here sets `present`.

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A device's clock.
struct ORVANE_API RealTimeTimeCfg {
  explicit RealTimeTimeCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static std::string StructToXML(RealTimeTimeCfg cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;
  std::string timeMode;
  std::string localTime;  ///< Not sent when empty.
  std::string timeZone;
};

/// The time server that a device follows.
struct ORVANE_API RealTimeNTPServer {
  explicit RealTimeNTPServer(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static std::string StructToXML(RealTimeNTPServer cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;
  bool useIpv4 = true;               ///< Which of the two addresses is sent; never read.
  int id = -1;                       ///< Never read.
  std::string addressingFormatType;  ///< "ipaddress" or "hostname".
  std::string ipAddress;
  std::string ipv6Address;
  std::string hostName;
  int portNo = -1;
  int synchronizeInterval = -1;
};

/// A request that a device try a time server, and what came of it.
struct ORVANE_API RealTimeNTPTest {
  explicit RealTimeNTPTest(const std::string& /*ignored*/ = "") {}
  /// Reads the last two members.
  void Parse(const std::string& text);

  static std::string StructToXML(const RealTimeNTPTest& cfg);
  /// The attributes of the request's root.
  static std::string GetVersion();

  bool present = false;
  bool useIpv4 = true;               ///< Which of the two addresses is sent; never read.
  std::string addressingFormatType;  ///< "ipaddress" or "hostname".
  std::string ipAddress;
  std::string ipv6Address;
  std::string hostName;
  int portNo = 0;
  unsigned int errorCode = 0;
  std::string errorDescription;
};

}  // namespace Orvane
