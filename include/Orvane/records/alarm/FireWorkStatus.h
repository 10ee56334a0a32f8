#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The state of a fire-control panel's link to one centre.
struct ORVANE_API CenterStatus {
  int id = 0;
  std::string type;
  std::string status;
};

/// The working state of a fire-control panel, in the device's own words.
struct ORVANE_API FireWorkStatus {
  explicit FireWorkStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string fireAlarm;
  bool alarmAbnormal = false;
  std::string mainPowerStatus;
  std::string backUpPowerStatus;
  int backUpPowerVoltage = 0;
  std::string tamperStatus;
  std::string RS232Status;
  std::string spareText;  ///< Not filled by `Parse`.
  std::vector<CenterStatus> centerStatus;
  std::string wirelessCommunicationStatus;
  std::string SIMCardStatus;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
