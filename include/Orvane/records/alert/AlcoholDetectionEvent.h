#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A measured concentration of alcohol.
struct ORVANE_API concentrationInfo {
  std::string concentrationUnitType;
  float concentrationValue = 0;
};

/// The result of an alcohol test.
struct ORVANE_API AlcoholDetection {
  std::string result;
  Orvane::concentrationInfo concentrationInfo;
};

/// A terminal's report of an alcohol test.
struct ORVANE_API AlcoholDetectionEvent {
  explicit AlcoholDetectionEvent(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int portNo = -1;
  int channelID = -1;
  int activePostCount = -1;
  std::string ipAddress;
  std::string protocol;
  std::string dateTime;
  std::string eventType;
  std::string eventState;
  std::string eventDescription;
  Orvane::AlcoholDetection AlcoholDetection;
  bool remoteCheck = false;
  std::string remoteCheckResult;
};

}  // namespace Orvane
