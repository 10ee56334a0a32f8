#pragma once

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::PortMgr::ResetPortStatistics {

/// A request to reset the statistics of a port.
struct ORVANE_API PortIDData : protocol::Model {
  explicit PortIDData(cJSON* object = nullptr) { Parse(object); }

  int portID = 0;
  std::string portName;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::ResetPortStatistics

namespace Orvane::PortMgr::SearchPortStatistics {

/// A request for a page of port statistics.
struct ORVANE_API SearchIDData : PagedRequestModel {
  using PagedRequestModel::PagedRequestModel;
};

/// The traffic of one port. Its counters are texts, since they may outgrow any integer.
struct ORVANE_API MatchRes : protocol::Model {
  explicit MatchRes(cJSON* object = nullptr) { Parse(object); }

  int lnkSta = 0;  ///< Link state.
  int id = 0;
  std::string portName;
  std::string sendBytes;
  double sendBytesSpeed = 0;
  std::string sendPackets;
  double sendPeakSpeed = 0;
  std::string recvBytes;
  double recvBytesSpeed = 0;
  std::string recvPackets;
  double recvPeakSpeed = 0;
  double inBandwidthRatio = 0;
  double outBandwidthRatio = 0;
  std::string inUniCast;
  std::string outUniCast;
  std::string inMultiCast;
  std::string outMultiCast;
  std::string inBroadCast;
  std::string outBroadCast;
  int txUseR = 0;  ///< Send utilisation.
  int rxUseR = 0;  ///< Receive utilisation.
  int speed = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of port statistics.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<MatchRes> matchResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::SearchPortStatistics
