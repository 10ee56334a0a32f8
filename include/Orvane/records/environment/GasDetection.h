#pragma once

// A measurement that a device did not report keeps its negative default.

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// One reading of a sensor for dangerous gases.
struct ORVANE_API DangerousGasSensorRealTimeItem {
  std::string time;
  float CH4 = -1;
  float C2H4 = -1;
  float CO = -1;
  float NH3 = -1;
  float C3H8 = -1;
  int associatedVideoPresetID = 0;
};

/// One page of the readings of a sensor for dangerous gases.
struct ORVANE_API DangerousGasSensorRealTimeData {
  explicit DangerousGasSensorRealTimeData(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<DangerousGasSensorRealTimeItem> SearchItems;
};

/// One abnormal concentration of methane, with its pictures.
struct ORVANE_API methaneConcentrationItem {
  std::string time;
  std::string gasDetectionType;
  int presetID = 0;
  std::string presetName;
  int concentration = -1;
  int lightIntensity = 0;
  int visibleLightChannelID = 0;
  std::string imageResourcesContent;
  std::string thermalImageResourcesContent;
};

/// One page of abnormal concentrations of methane.
struct ORVANE_API methaneConcentrationExceptionInfo {
  explicit methaneConcentrationExceptionInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string spareText;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<methaneConcentrationItem> SearchItems;
};

/// The concentrations of methane at which a rule raises its alarms.
struct ORVANE_API MethaneDetectionRuleInfo {
  explicit MethaneDetectionRuleInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool spareFlag = false;
  int spareValue = 0;
  bool heighAlarmEnaled = false;  ///< Devices spell it so.
  bool lowAlarmEnabled = false;
  unsigned int heighConcentration = 0;  ///< Devices spell it so.
  unsigned int lowConcentration = 0;
};

}  // namespace Orvane
