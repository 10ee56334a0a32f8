#pragma once

// The temperature alarms that thermal cameras push. Their texts are trimmed and put on one line.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The thermometry rule that fired in a region, and its readings.
struct ORVANE_API TMPAInfo {
  explicit TMPAInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string thermometryUnit;
  float ruleTemperature = 0;
  float currTemperature = 0;
  std::string ruleCalibType;
  std::string ruleType;
  float elevation = 0;
  float azimuth = 0;
  float absoluteZoom = 0;
  int presetNo = 0;
  float alarmRuleTemperature = 0;
  int temperatureSuddenChangeCycle = 0;
  float temperatureSuddenChangeValue = 0;
  int alertFilteringTime = 0;
  int sensorId = -1;  ///< -1 unless a sensor is named.
  std::string sensorName;
  std::string sensorType;
  std::string identificationCode;
};

/// A region in which a temperature alarm was raised.
struct ORVANE_API DetectionRegionEntry {
  explicit DetectionRegionEntry(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int regionID = 0;
  TMPAInfo TMPA;
};

/// A temperature alarm, with its regions and the addresses of its pictures.
struct ORVANE_API TemperatureWarningInfo {
  explicit TemperatureWarningInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string channelID;
  std::string releatedChannelList;
  std::string dateTime;
  std::string eventType;
  std::string visibleLightURL;
  std::string thermalURL;
  std::string thermalInfoURL;
  std::string URLCertificationType;
  int detectionPicturesNumber = 0;
  std::vector<DetectionRegionEntry> DetectionRegionList;
};

/// Tells a client which record a pushed XML alert is for.
struct ORVANE_API XMLEventPaser {
  /// The alert's event type; empty when the text is no alert or has none.
  static std::string getType(const std::string& text);
};

}  // namespace Orvane
