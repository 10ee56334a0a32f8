#pragma once

// The detectors in an alarm host's zones. The texts are the device's own words.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The detector that is enrolled in one zone.
struct ORVANE_API DetectorInfo {
  int id = 0;
  std::string zoneName;
  std::string detectorType;
  std::string detectorSeq;
  std::string zoneAttrib;
};

/// Which detector is enrolled in each zone.
struct ORVANE_API DetectorConfigurationZones {
  explicit DetectorConfigurationZones(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<DetectorInfo> zones;
  JsonStatus jsonStatus;
};

/// The state of the detector in one zone.
struct ORVANE_API DetectorStatusInfo {
  int id = 0;
  std::string name;
  std::string status;
  bool alarm = false;
  std::string charge;
  std::string mainCharge;
  int signalStrength = 0;
  std::string preheatStatus;
  std::string userfulLifeStatus;  ///< Spelt as devices spell it.
  std::string sensorStatus;
  bool tamperEvident = false;
};

/// How the detector in each zone is doing.
struct ORVANE_API DetectorConfigurationStatus {
  explicit DetectorConfigurationStatus(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<DetectorStatusInfo> zones;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
