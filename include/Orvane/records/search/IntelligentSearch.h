#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// The vehicles to look for.
struct ORVANE_API VehicleJsonInfo {
  std::string license;
  std::string vehicleColor;
  std::string vehicleType;
  std::string plateType;
  std::string plateColor;
  int vehicleLogo = -1;  ///< The device's code; -1 and 65535 are not sent.
};

/// A search for recorded vehicles by their attributes.
struct ORVANE_API IntelligentSearch {
  explicit IntelligentSearch(const std::string& /*ignored*/ = "") {}
  /// The body for `search`, not for this record.
  std::string CreatJsonParser(const IntelligentSearch& search) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::string startTime;
  std::string endTime;
  std::vector<std::string> choiceChannel;
  std::string targetType;
  VehicleJsonInfo vehicleInfo;
};

/// The rectangle of a vehicle in a picture.
struct ORVANE_API VehicleTargetRect {
  float height = 0;
  float width = 0;
  float x = 0;
  float y = 0;
};

/// What a device recognised of a vehicle, its driver ("pilot") and its front passenger.
struct ORVANE_API VehicleInfoResultByJson {
  std::string license;
  std::string vehicleColor;
  std::string vehicleType;
  std::string plateType;
  std::string plateColor;
  int vehicleLogo = 0;
  std::string pilotSafebelt;
  std::string pilotSunvisor;
  std::string vicePilotSafebelt;
  std::string vicePilotSunvisor;
  std::string uphone;
};

/// One capture of a vehicle.
struct ORVANE_API IntelligentSearchTargetInfo {
  std::string captureTime;
  std::string channelID;
  VehicleTargetRect targetRect;
  std::string picUrl;
  std::string subPicUrl;
  VehicleInfoResultByJson vehicleInfo;
};

/// One page of the vehicles that a search found.
struct ORVANE_API IntelligentSearchResult {
  explicit IntelligentSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  int progress = 0;  ///< Matches are read only at exactly 100.
  std::vector<IntelligentSearchTargetInfo> targetInfo;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
