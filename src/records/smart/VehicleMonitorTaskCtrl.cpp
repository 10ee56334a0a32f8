#include "Orvane/records/smart/VehicleMonitorTaskCtrl.h"

#include "core/JsonWriter.h"

namespace Orvane {

std::string VehicleMonitorTaskCtrl::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["VehicleMonitorTaskCtrl"]
        .Write("durationTime", durationTime)
        .Write("intervalTime", intervalTime)
        .Write("waitingTime", waitingTime)
        .Each("VehicleInfoList", "plateLicense", VehicleInfoList)
        .Write("monitorType", monitorType)
        .Write("presetID", presetID);
  });
}

}  // namespace Orvane
