#include "Orvane/records/wireless/RfParaCfgList.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadRadio(json::Reader radio, RfParaCfg& out) {
  radio.With(json::kIfPresent)
      .Read("rfFlag", out.rfFlag)
      .Read("rfSwitch", out.rfSwitch)
      .Read("apsdSwitch", out.apsdSwitch)
      .Read("band5gFirstSwitch", out.band5gFirstSwitch)
      .Read("atfSwitch", out.atfSwitch)
      .Read("country", out.country)
      .Read("networkMode", out.networkMode)
      .Read("txPowerType", out.txPowerType)
      .Read("txPowerLevel", out.txPowerLevel)
      .Read("txPowerValue", out.txPowerValue)
      .Read("chanWidth", out.chanWidth)
      .Read("channel", out.channel)
      .Read("currentChannel", out.currentChannel)
      .Read("currentChanWidth", out.currentChanWidth)
      .Read("baseNoise", out.baseNoise)
      .Read("currentChanInterference", out.currentChanInterference)
      .Read("rssi", out.rssi);
}

}  // namespace

void RfParaCfg::Parse(const std::string& text) {
  json::ReadDocument(text, *this, ReadRadio, json::kStopAtNullRoot);
}

void RfParaCfgList::Parse(const std::string& text) {
  json::ReadDocument(
      text,
      [&](json::Reader root) { root.Each("RfParaCfg", rfCfgList, ReadRadio, json::kKeepFailed); },
      json::kStopAtNullRoot);
}

}  // namespace Orvane
