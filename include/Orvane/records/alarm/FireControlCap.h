#pragma once

// A fire-control panel and its detectors.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// What a fire-control panel can report about its detectors.
struct ORVANE_API FireControlCap {
  explicit FireControlCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  bool isSupportDetectorStatus = false;
  bool isSupportDetectorInfo = false;
};

/// The state of each sensor of one detector: 1 for abnormal, else 0.
struct ORVANE_API DetectorRunningStatus {
  int gas = 0;  ///< Unlike the others: 0 normal, 1 preheating, 2 preheated, 3 expired, 4 abnormal.
  int temperature = 0;
  int smoke = 0;
  int shelter = 0;
  int motion = 0;
  int tamper = 0;
};

/// The states of a panel's detectors, which only their order tells apart.
struct ORVANE_API DetectorStates {
  explicit DetectorStates(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<DetectorRunningStatus> detectors;
  JsonStatus jsonStatus;
};

/// The version of one detector.
struct ORVANE_API SingleDetectorInfo {
  int id = -1;
  std::string detectorVersion;
};

/// The versions of a panel's detectors.
struct ORVANE_API FireControlDetectorInfos {
  explicit FireControlDetectorInfos(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus jsonStatus;
  std::vector<SingleDetectorInfo> detectors;
};

}  // namespace Orvane
