#pragma once

#include <string>
#include <vector>

#include "Orvane/records/face/RecognitionRect.h"

namespace Orvane {

/// Where a vehicle stands in a recorded picture.
struct ORVANE_API VehicleRectResult : RecognitionRect {
  using RecognitionRect::RecognitionRect;
};

/// A vehicle that a search found. "Host" is the driver's seat and "vice" the one beside it.
struct ORVANE_API VehicleModeResult {
  explicit VehicleModeResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string imageURL;
  std::string captureTime;
  std::string imageName;
  std::string licensePlate;
  int vehicleLogoRecog = -1;
  int vehicleSubLogoRecog = -1;
  int vehicleModel = -1;
  std::string vehicleColor;
  std::string vehicleType;
  int similarity = -1;
  VehicleRectResult rect;
  std::string vehicle_direction;
  std::string host_safe_belt;
  std::string host_sun_board;
  std::string user_phone;
  std::string vice_safe_belt;
  std::string vice_sun_board;
  int channelID = -1;
};

/// One page of a search for recorded vehicles.
struct ORVANE_API VehicleRecognitionSearchResultXML {
  explicit VehicleRecognitionSearchResultXML(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  bool present = false;
  std::string searchID;
  std::string responseStatus;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<VehicleModeResult> vehicleModeList;
};

}  // namespace Orvane
