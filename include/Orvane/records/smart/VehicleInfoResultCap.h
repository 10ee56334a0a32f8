#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The attributes of a vehicle that one kind of result can carry.
struct ORVANE_API VehicleInfoResult {
  explicit VehicleInfoResult(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  int id = 0;
  bool isSupportDeviceID = false;
  bool isSupportMonitoringSiteID = false;
  bool isSupportIndexID = false;
  bool isSupportPlateNo = false;
  bool isSupportTimeSpan = false;
  bool isSupportCountry = false;
  bool isSupportLaneID = false;
  bool isSupportDirection = false;
  bool isSupportBelieve = false;
  bool isSupportMatchingResult = false;
};

/// The kinds of vehicle information that a device can deliver.
struct ORVANE_API VehicleInfoResultCap {
  explicit VehicleInfoResultCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// A device that lists no result does not have the capability. The channel is not used.
  static bool GetVehicleInfoResultCapAbility(VehicleInfoResultCap& out, unsigned int& error,
                                             int userId, int channel);

  bool present = false;
  std::vector<VehicleInfoResult> results;
};

}  // namespace Orvane
