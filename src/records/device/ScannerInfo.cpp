#include "Orvane/records/device/ScannerInfo.h"

#include <json/value.h>

#include "core/JsonWriter.h"

namespace Orvane {

Json::Value ScannerInfoData::Make() const {
  return json::WriteValue([&](json::Writer scan) {
    scan.Write("orderNo", orderNo)
        .Write("scannerTime", scannerTime)
        .Write("stationNo", stationNo)
        .Write("PDADeviceNo", PDADeviceNo)
        .Write("sceneName", sceneName)
        .Write("operatorID", operatorID);
  });
}

std::string ScannerInfo::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("scannerInfo", scannerInfo.Make()); });
}

}  // namespace Orvane
