#pragma once

#include <string>

#include "Orvane/core/Export.h"
#include "Orvane/core/Forward.h"

namespace Orvane {

/// The system features among a device's capabilities.
struct ORVANE_API SysCapability {
  explicit SysCapability(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool isSupportSubscribeEvent = false;
};

/// The summary of what a device supports, which tells what else to ask it for.
struct ORVANE_API DeviceCap {
  explicit DeviceCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  static bool GetDeviceCapability(DeviceCap& out, unsigned int& error, int userId);

  bool present = false;
  SysCapability SysCap;
  bool isSupportCluster = false;
  bool isSupportClientProxyWEB = false;
  bool isSupportIntersectionAnalysis = false;
  bool isSupportAIOpenPlatform = false;
  bool isSupportPictureDownloadError = false;
  bool isSupportVehicleMonitor = false;
  bool isSupportCityCode = false;
  std::string WEBLocation;
  std::string deviceId;
  bool isShowClientRemote = true;
  bool OpenPlatformCap = false;
  bool isSupportFalseAlarmMaterialLibMgr = false;
  bool isSupportPatrols = false;
  bool isSupportEagleEye = false;
  bool isSupportPicSearchByCoordinate = false;
  bool isSupportAIOPMPAndResChanged = false;
};

}  // namespace Orvane
