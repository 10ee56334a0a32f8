#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Export.h"

namespace Orvane {

/// A task that watches for vehicles by their plates.
struct ORVANE_API VehicleMonitorTaskCtrl {
  explicit VehicleMonitorTaskCtrl(const std::string& /*ignored*/ = "") {}
  /// A task is only ever sent, so this reads nothing.
  void Parse(const std::string& /*ignored*/) {}
  std::string Make() const;

  std::string productNumber = "Z951";  ///< Not sent.
  int durationTime = 1440;
  int intervalTime = 160;
  int waitingTime = 30;
  std::vector<std::string> VehicleInfoList;  ///< The plate numbers.
  std::string monitorType = "preset";
  int presetID = 1;
};

}  // namespace Orvane
