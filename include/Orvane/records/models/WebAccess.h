#pragma once

// How a device's web service is reached.

#include <string>

#include "Orvane/core/Model.h"

namespace Orvane::HTTPAccess::HTTPAccessCfg {

/// Access by HTTP.
struct ORVANE_API EnabledData : protocol::Model {
  explicit EnabledData(cJSON* object = nullptr) { Parse(object); }

  bool enabled = false;
  int portNo = -1;  ///< -1 until a document gives one.
  int connectTime = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::HTTPAccess::HTTPAccessCfg

namespace Orvane::HTTPAccess::HTTPSAccessCfg {

/// Access by HTTPS.
struct ORVANE_API EnabledData : protocol::Model {
  explicit EnabledData(cJSON* object = nullptr) { Parse(object); }

  bool enabled = false;
  bool redirectEnabled = false;
  int portNo = -1;  ///< -1 until a document gives one.
  int connectTime = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::HTTPAccess::HTTPSAccessCfg

namespace Orvane::InfoMgr::DeviceWebInfo {

/// The protocol of the local web service, and the clients that it supports.
struct ORVANE_API LocalWebProtocolTypeData : protocol::Model {
  explicit LocalWebProtocolTypeData(cJSON* object = nullptr) { Parse(object); }

  std::string localWebProtocolType;
  bool isSupportClientProxyWEB = false;
  bool isSupportIEBrowser = true;  ///< Assumed unless the device denies it.

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::InfoMgr::DeviceWebInfo
