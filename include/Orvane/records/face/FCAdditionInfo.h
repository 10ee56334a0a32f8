#pragma once

#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The looks and the body temperature that come with the snapshot of a compared face.
struct ORVANE_API FCAdditionInfo {
  explicit FCAdditionInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Whether either flag was reported; no other member counts.
  std::string faceExpression;
  std::string beard;
  std::string race;
  std::string hat;
  bool faceSnapThermometryEnabled = false;
  double currTemperature = 36.8;
  bool isAbnomalTemperature = false;
  std::string thermometryUnit;
  float highAlarmTemperature = 0;
};

}  // namespace Orvane
