#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// How to reach a device that is to join a cluster.
struct ORVANE_API CDevAccessInfo {
  explicit CDevAccessInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string ipVersion;
  std::string ipAddress;  ///< Of either version.
  std::string port;
  std::string loginName;
  std::string passwd;
  int spareNumber = -1;  ///< The client's own.
};

/// The devices that are to join a cluster.
struct ORVANE_API CDevAccessInfoList {
  explicit CDevAccessInfoList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<CDevAccessInfo> devices;
};

/// How to reach the cluster itself.
struct ORVANE_API CClusterDeviceInfo {
  explicit CClusterDeviceInfo(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string ipVersion;
  std::string ipAddress;  ///< Of either version.
  std::string port;
  std::string spareText;  ///< The client's own.
  std::string loginName;
  std::string passwd;
};

/// The making of a cluster out of storage devices.
struct ORVANE_API CClusterCreationConfig {
  explicit CClusterCreationConfig(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  CDevAccessInfoList devAccessInfoList;
  CClusterDeviceInfo clusterInfo;
};

}  // namespace Orvane
