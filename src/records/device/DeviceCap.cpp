#include "Orvane/records/device/DeviceCap.h"

#include "core/Request.h"
#include "core/XmlReader.h"

namespace Orvane {

void SysCapability::Parse(xmlNode* first) {
  xml::Siblings(first, present)
      .Read("isSupportSubscribeEvent", isSupportSubscribeEvent, xml::kNotFalseOrZero);
}

void DeviceCap::Parse(const std::string& text) {
  xml::ReadDocument(text, "DeviceCap", [&](xmlNode* root) {
    xml::Siblings(root->children, present)
        .Read("SysCap", SysCap)
        .Read("isSupportCluster", isSupportCluster, xml::kNotFalseOrZero)
        .Read("isSupportIntersectionAnalysis", isSupportIntersectionAnalysis)
        .Inside("PTZCtrlCap",
                [&](xml::Cursor ptz) { ptz.Read("isSupportPatrols", isSupportPatrols); })
        .Read("isSupportEagleEye", isSupportEagleEye)
        .Read("isSupportAIOpenPlatform", isSupportAIOpenPlatform)
        .Read("isSupportPictureDownloadError", isSupportPictureDownloadError)
        .Read("isSupportVehicleMonitor", isSupportVehicleMonitor)
        .Read("isSupportClientProxyWEB", isSupportClientProxyWEB, xml::kNotFalseOrZero)
        .Read("WEBLocation", WEBLocation, xml::kNotCounted)
        .Read("deviceId", deviceId, xml::kNotCounted)
        .Read("isSupportCityCode", isSupportCityCode)
        .Read("isShowClientRemote", isShowClientRemote)
        .Read("isSupportFalseAlarmMaterialLibMgr", isSupportFalseAlarmMaterialLibMgr);
    // These may stand anywhere among the others.
    xml::Siblings(root->children, present)
        .Read("OpenPlatformCap", OpenPlatformCap, xml::kExists)
        .Read("isSupportPicSearchByCoordinate", isSupportPicSearchByCoordinate)
        .Read("isSupportAIOPMPAndResChanged", isSupportAIOPMPAndResChanged);
  });
}

bool DeviceCap::GetDeviceCapability(DeviceCap& out, unsigned int& error, int userId) {
  return request::FetchPresent(
      out, error, userId, request::Line("GET /KORVA/System/capabilities"),
      {.errors = request::kExtendedErrors,
       .atLimit = {.debug = {"[zepwirl]failure to ", "CCapabilityApp::GetDeviceCapability"}}});
}

}  // namespace Orvane
