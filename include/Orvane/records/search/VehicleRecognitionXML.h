#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// The attributes by which a vehicle can be looked for.
struct ORVANE_API VehicleXMLMode {
  explicit VehicleXMLMode(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string licensePlateNumber;
  std::string vehicleLogoRecog;
  std::string vehicleColor;
  std::string vehicleType;
  float similarity = 0;
};

/// The limits of a search for recorded vehicles.
struct ORVANE_API VehicleRecognitionModeSearchCap {
  explicit VehicleRecognitionModeSearchCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int searchTargetsNumMax = 0;
  OptElement<std::string> eventType;
  VehicleXMLMode vehicleMode;
};

/// What a device offers for recognising vehicles.
struct ORVANE_API VehicleRecognitionXML {
  explicit VehicleRecognitionXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  VehicleRecognitionModeSearchCap vehicleRecognitionModeSearchCap;
};

}  // namespace Orvane
