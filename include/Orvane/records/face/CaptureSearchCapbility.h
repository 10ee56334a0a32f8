#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The attributes by which captured faces can be searched.
struct ORVANE_API CaptureSearchCapbility {
  explicit CaptureSearchCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::vector<std::string> ageGroup;
  std::vector<std::string> gender;
  std::vector<std::string> glasses;
  std::vector<std::string> smile;
  std::vector<std::string> beard;
  std::vector<std::string> faceExpression;
  std::vector<std::string> mask;
  bool isSupportThermometryUnit = false;
  std::vector<std::string> thermometryUnit;
  JsonStatus status;
};

}  // namespace Orvane
