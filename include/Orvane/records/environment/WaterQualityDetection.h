#pragma once

// A measurement that a device did not report keeps its negative default.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A search for measurements of water quality.
struct ORVANE_API waterQualityDetectionDescriptionSet {
  std::string Make() const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  int maxResultNumber = 0;  ///< 0 is not sent.
  std::string startTime;
  std::string endTime;
  std::vector<std::string> channelID;  ///< In decimal; a text without a number is sent as 0.
};

/// The measurements that came with a water-quality alarm.
struct ORVANE_API waterQualityDetectionAlarmInfo {
  float chlorophyll = -1;
  float totalNitrogen = -1;
  float totalPhosphorus = -1;
  float SDD = -1;
  float CODMn = -1;
  float CDOMAbsorptionCoefficient = -1;
  float NH3N = -1;
  float suspendedMatterConcentrationTSM = -1;
  float C550ExtinctionCoefficient = -1;
  float turbidity = -1;
  float waterTemperature = -41;
  float airTemperature = -41;
  bool floatingObject = false;
};

/// The quality of the water at one point in time.
struct ORVANE_API waterQualityDetectionInfo {
  std::string time;
  int channel = 0;
  std::string subEventType;

  float chlorophyll = -1;
  float totalNitrogen = -1;
  float totalPhosphorus = -1;
  float SDD = -1;
  float CODMn = -1;
  float CDOMAbsorptionCoefficient = -1;
  float NH3N = -1;
  float suspendedMatterConcentrationTSM = -1;
  float C550ExtinctionCoefficient = -1;
  float turbidity = -1;
  float waterTemperature = -41;
  float airTemperature = -41;
  bool floatingObject = false;
  int confidence = -1;
  int upperExposure = 0;
  int lowerExposure = 0;
  std::string conductivityStatus;
  int conductivity = -1;
  std::string dissolvedOxygenStatus;
  float dissolvedOxygen = -1;
  std::string dissolvedOxygenSaturationStatus;
  float dissolvedOxygenSaturation = -1;
  std::string chlorineResidualStatus;
  float chlorineResidual = -1;
  std::string PHStatus;
  float PH = -1;
  std::string NO3NStatus;
  float NO3N = -1;
  std::string CODStatus;
  float COD = -1;
  std::string cyanoStatus;
  int cyano = -1;
  std::string ClIonStatus;
  float ClIon = -1;
  std::string KIonStatus;
  float KIon = -1;
  std::string FIonStatus;
  float FIon = -1;
  std::string oilInWaterStatus;
  float oilInWater = -1;
  std::string sedimentConcentrationStatus;
  float sedimentConcentration = -1;
  std::string TOCStatus;
  float TOC = -1;
  std::string BOD5Status;
  float BOD5 = -1;
  std::string salinityStatus;
  float salinity = -1;
  std::string ORPStatus;
  int ORP = -1501;
  std::string WaterTemperatureStatus;

  waterQualityDetectionAlarmInfo WaterQualityAlarm;
};

/// One page of measurements of water quality.
struct ORVANE_API waterQualityDetectionResult {
  explicit waterQualityDetectionResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string spareText;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<waterQualityDetectionInfo> SearchItems;
};

}  // namespace Orvane
