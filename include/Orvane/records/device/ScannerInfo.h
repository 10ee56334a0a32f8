#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// What a handheld scanner recorded about one scan.
struct ORVANE_API ScannerInfoData {
  Json::Value Make() const;

  std::string orderNo;
  std::string scannerTime;
  std::string stationNo;
  std::string PDADeviceNo;
  std::string sceneName;
  std::string operatorID;
};

/// A request that hands one scan to a camera.
struct ORVANE_API ScannerInfo {
  std::string Make() const;

  ScannerInfoData scannerInfo;
};

}  // namespace Orvane
