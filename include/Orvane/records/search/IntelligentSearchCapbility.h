#pragma once

#include <string>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The attributes by which vehicles can be searched, each with all its options in one text.
struct ORVANE_API IntelligentSearchCapbility {
  explicit IntelligentSearchCapbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool isSupportVehicle = false;
  std::string plateType;
  std::string vehicleColor;
  std::string plateColor;
  std::string vehicleType;
  JsonStatus status;
};

/// What a device offers for the analysis of a picture of a vehicle.
struct ORVANE_API AnalysisVehicleImageCapability {
  explicit AnalysisVehicleImageCapability(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< Never set.
  bool isSupportVehicleAsyncSearch = false;
  JsonStatus status;
};

}  // namespace Orvane
