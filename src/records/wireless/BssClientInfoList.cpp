#include "Orvane/records/wireless/BssClientInfoList.h"

#include "records/wireless/Controller.h"

namespace Orvane {
namespace {

void ReadTerminal(json::Reader terminal, BssTerminalInfo& out) {
  terminal.With(json::kIfPresent)
      .Read("devName", out.devName)
      .Read("devType", out.devType)
      .Read("iP", out.iP)
      .Read("mac", out.mac)
      .Read("rssi", out.rssi)
      .Read("receiveRate", out.receiveRate)
      .Read("sendRate", out.sendRate)
      .Read("connectTime", out.connectTime, controller::ReadClamped);
}

void ReadNetwork(json::Reader network, BssClientInfo& out) {
  network.With(json::kIfPresent)
      .Read("ssid", out.ssid)
      .Read("ssidIndex", out.ssidIndex)
      .Read("rfFlag", out.rfFlag)
      .Read("clientNum", out.clientNum)
      .Each("terminalInfo", out.terminalInfo, ReadTerminal, json::kKeepFailed);
}

}  // namespace

void BssTerminalInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadTerminal, json::kStopAtNullRoot);
}

void BssClientInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadNetwork, json::kStopAtNullRoot);
}

void BssClientInfoList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) {
        root.Each("BssClientInfo", bssClientList, ReadNetwork, json::kKeepFailed);
      },
      json::kStopAtNullRoot);
}

}  // namespace Orvane
