#include "Orvane/records/wireless/TerminalInfoSearch.h"

#include "records/wireless/Controller.h"

namespace Orvane {
namespace {

void ReadTerminal(json::Reader terminal, AcTerminalInfo& out) {
  terminal.With(json::kIfPresent)
      .Read("ipV4Address", out.ipV4Address)
      .Read("macAddress", out.macAddress)
      .Read("deviceName", out.deviceName)
      .Read("deviceType", out.deviceType)
      .Read("rssi", out.rssi)
      .Read("connectTime", out.connectTime)
      .Read("APMacAddress", out.APMacAddress)
      .Read("frequencyBand", out.frequencyBand)
      .Read("ssid", out.ssid)
      .Read("receiveRate", out.receiveRate)
      .Read("sendRate", out.sendRate);
}

void ReadTerminals(json::Reader list, AcTerminalInfoList& out) {
  list.Each("TerminalInfoList", out.terminalList, ReadTerminal, json::kKeepFailed);
}

void ReadPage(json::Reader page, TerminalInfoSearchResult& out) {
  page.Read("responseStatus", out.responseStatus)
      .Read("numOfMatches", out.numOfMatches)
      .Read("totalMatches", out.totalMatches)
      .Read("MatchResults", out.MatchResults, ReadTerminals);
}

}  // namespace

void AcTerminalInfo::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadTerminal, json::kStopAtNullRoot);
}

void AcTerminalInfoList::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadTerminals, json::kStopAtNullRoot);
}

std::string TerminalInfoSearchCond::Make() const { return controller::SearchBody(*this); }

void TerminalInfoSearchResult::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadPage, json::kStopAtNullRoot);
}

}  // namespace Orvane
