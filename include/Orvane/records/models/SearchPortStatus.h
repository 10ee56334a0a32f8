#pragma once

#include <string>
#include <vector>

#include "Orvane/records/models/PagedSearchModels.h"

namespace Orvane::PortMgr::SearchPortStatus {

/// A request for a page of port states.
struct ORVANE_API SearchIDData : SizeFirstRequestModel {
  using SizeFirstRequestModel::SizeFirstRequestModel;
};

/// The live traffic of a port: bytes (B), packets (Pkt) and their rates (S), sent and received.
struct ORVANE_API Stats : protocol::Model {
  explicit Stats(cJSON* object = nullptr) { Parse(object); }

  int txB = 0;
  float txS = 0;
  int txPkt = 0;
  float txPktS = 0;
  int rxB = 0;
  float rxS = 0;
  int rxPkt = 0;
  float rxPktS = 0;
  float txUseR = 0;    ///< Send utilisation.
  float rxUseR = 0;    ///< Receive utilisation.
  int netDly = 0;      ///< Network delay.
  float pktLossR = 0;  ///< Packet loss rate.

 private:
  void ListMembers(protocol::Members& members) override;
};

/// Whether a port is aggregated, and in which group.
struct ORVANE_API AggrSta : protocol::Model {
  explicit AggrSta(cJSON* object = nullptr) { Parse(object); }

  int en = 0;
  int id = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// The state of one port. A member that starts at -1 stays so until the switch reports it.
struct ORVANE_API MatchRes : protocol::Model {
  explicit MatchRes(cJSON* object = nullptr) { Parse(object); }

  int id = 0;
  std::string name;
  int portClass = 0;
  int en = 0;  ///< Whether the port is enabled.
  int lnkSta = 0;
  int lnkMode = -1;
  int typ = -1;
  int netSta = 0;
  int rate = -1;
  int dx = -1;  ///< Duplex mode.
  int flowCtrlEn = -1;
  int optInt = 0;  ///< Its meaning is up to the device.
  Stats stats;
  float poePow = 0;
  int sta = -1;   ///< Port state.
  int anEn = -1;  ///< Whether auto-negotiation is enabled.
  AggrSta aggrSta;
  int speed = 0;

 private:
  void ListMembers(protocol::Members& members) override;
};

/// A page of port states.
struct ORVANE_API ResponseStatusData : PagedReplyModel {
  explicit ResponseStatusData(cJSON* object = nullptr) { Parse(object); }

  std::vector<MatchRes> matchResults;

 private:
  void ListMembers(protocol::Members& members) override;
};

}  // namespace Orvane::PortMgr::SearchPortStatus
