#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A device that is associated with a mesh node.
struct ORVANE_API assocInfo {
  explicit assocInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string assocSn;
  int wl2gRssi = 0;
  int wl5gRssi = 0;
  bool wired = false;
};

/// One node of a wireless mesh.
struct ORVANE_API NodeInfo {
  explicit NodeInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::string serialNumber;
  std::string role;
  std::string onlineStatus;
  std::string location;
  int led = 0;
  std::string mode;
  std::string fwVersion;
  std::string ipAddress;
  std::string ethAddressL;
  std::string ethAddressR;
  std::string bssidNband;
  std::string bssidAband;
  std::vector<assocInfo> assocList;
};

/// The nodes of a wireless mesh.
struct ORVANE_API NodeInfoList {
  explicit NodeInfoList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<NodeInfo> nodeList;
};

}  // namespace Orvane
