#pragma once

// The constructors here ignore their text; call `Parse`.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The settings and the current state of one radio.
struct ORVANE_API RfParaCfg {
  explicit RfParaCfg(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  int rfFlag = 0;
  bool rfSwitch = false;
  bool apsdSwitch = false;
  bool band5gFirstSwitch = false;
  bool atfSwitch = false;
  std::string country;
  std::string networkMode;
  std::string txPowerType;
  std::string txPowerLevel;
  int txPowerValue = 0;
  std::string chanWidth;
  int channel = 0;
  int currentChannel = 0;
  std::string currentChanWidth;
  int baseNoise = 0;
  int currentChanInterference = 0;
  int rssi = 0;
};

/// The radios of a wireless device.
struct ORVANE_API RfParaCfgList {
  explicit RfParaCfgList(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& text);

  std::vector<RfParaCfg> rfCfgList;
};

}  // namespace Orvane
