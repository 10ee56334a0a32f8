#pragma once

#include <string>

#include "Orvane/core/Model.h"

namespace Orvane::TimeMgr::SystemDateTime {

/// The server that a device can take its time from.
struct ORVANE_API NTPServer : protocol::Model {
  explicit NTPServer(cJSON* object = nullptr) { Parse(object); }

  std::string addressingFormatType;
  std::string hostName;
  std::string ipV4Address;
  std::string ipV6Address;
  int portNo = 0;
  int synchronizeInterval = 0;
  int gb28181PlatformNo = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// Synchronisation with satellite time.
struct ORVANE_API Satellite : protocol::Model {
  explicit Satellite(cJSON* object = nullptr) { Parse(object); }

  int synchronizeInterval = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A device's time, and where it comes from.
struct ORVANE_API DateTimeTypeData : protocol::Model {
  explicit DateTimeTypeData(cJSON* object = nullptr) { Parse(object); }

  std::string dateTimeType;
  std::string time;
  NTPServer ntpServer;
  Satellite satellite;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::TimeMgr::SystemDateTime
