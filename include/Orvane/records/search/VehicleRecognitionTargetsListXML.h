#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/RecognitionRect.h"

namespace Orvane {

/// Where a vehicle stands in a posted picture.
struct ORVANE_API VehicleRect : RecognitionRect {
  using RecognitionRect::RecognitionRect;
};

/// A vehicle in a posted picture.
struct ORVANE_API VehicleRecognitionTarget {
  explicit VehicleRecognitionTarget(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string licensePlate;
  int vehicleLogoRecog = 0;
  int vehicleSubLogoRecog = 0;
  int vehicleModel = 0;
  std::string vehicleColor;
  std::string vehicleType;
  VehicleRect rect;
  std::string modeData;
};

/// The vehicles that a device finds in a picture.
struct ORVANE_API VehicleRecognitionTargetsListXML {
  explicit VehicleRecognitionTargetsListXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// Posts the `length` bytes of a picture as they are, and despite its name asks for vehicles.
  /// A reply of more than 8 KB is a failure.
  static bool GetHumanRecognitionTargetsList(VehicleRecognitionTargetsListXML& out,
                                             const char* data, int length, unsigned int& error,
                                             int userId);

  std::vector<VehicleRecognitionTarget> targets;
};

}  // namespace Orvane
