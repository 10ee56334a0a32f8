#pragma once

// The alarms that vehicle-recognition devices push as XML.

#include <cstdint>
#include <string>

#include "Orvane/core/Export.h"

namespace Orvane {

/// The plate that was recognised in a traffic incident.
struct ORVANE_API EventNotificationAlertPlate {
  enum Color : std::uint8_t {
    kBlue,
    kYellow,
    kWhite,
    kBlack,
    kGreen,
    kCivilAviationBlack,
    kCivilAviationGreen = 100,
    kNoColor = 0xFF,
  };

  explicit EventNotificationAlertPlate(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;  ///< For the client's own use: no reading sets it.
  std::string plate;
  std::string plateType;
  Color plateColor = kNoColor;
  float confidence = 0;
  int CRIndex = 0;  ///< The country or region.
};

/// A plate as it was recognised, and the list of vehicles that holds it.
struct ORVANE_API EventNotificationAlertANPR {
  explicit EventNotificationAlertANPR(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string originalLicensePlate;
  std::string vehicleListName;
};

/// The plate and the scene of a traffic violation.
struct ORVANE_API EventNotificationAlertTFS {
  explicit EventNotificationAlertTFS(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string plate;
  std::string sceneName;
};

}  // namespace Orvane
