#include "Base/GuidUtil.h"
#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

bool JsonConfigApp::SetMaunalClickThermomtry(JsonStatus& status,
                                             const ManualClickThermometry& point,
                                             unsigned int& error, int userId, int channel) {
  const request::Call call =
      request::Line("PUT /KORVA/Thermal/channels/{}/clickToThermometry/rules/1?format=json\r\n",
                    request::Channel(channel))
          .WithBody(point.Make());
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::GetManualPTDeicingCfg(ManualPTDeicingCfg& out, unsigned int& error, int userId,
                                          int /*ignored*/) {
  const request::Call call = request::Line("GET /KORVA/System/Hardware/PTDeicing?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::SetManualPTDeicingCfg(const ManualPTDeicingCfg& config, JsonStatus& status,
                                          unsigned int& error, int userId, int /*ignored*/) {
  const request::Call call =
      request::Line("PUT /KORVA/System/Hardware/PTDeicing?format=json\r\n").WithBody(config.Make());
  return request::Fetch(status, error, userId, call, kPadded);
}

bool JsonConfigApp::getFiberConvertSlotList(FiberConvertSlotList& out, unsigned int& error,
                                            int userId) {
  const request::Call call = request::Line("GET /KORVA/Transfers/FiberConvert/slot?format=json");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::getPortPoeInfoCfgList(PortPoeInfoList& out, unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/Transfers/Switches/portCfg/portPOEInfo?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetDynamicResource(DynamicResourceInfoInfo& out, unsigned int& error,
                                       const std::string& rc, int userId) {
  const DynamicResourceInfoCon search{.searchID = Base::GuidUtil::Create32SearchID(),
                                      .searchResultPosition = 1,
                                      .maxResults = 30,
                                      .rc = rc};
  const request::Call call =
      request::Line("POST /KORVA/System/DynamicResource/SearchResources?format=json\r\n")
          .WithBody(search.MakeJson());
  out.indexList.clear();
  if (!request::Fetch(out, error, userId, call, kKeeping)) return false;
  if (out.responseStatusStrg == "MORE" && out.totalMatches > search.maxResults) {
    error = kErrorReplyTooLarge;
    return false;
  }
  return true;
}

bool JsonConfigApp::sendScannerInfo(const ScannerInfo& scan, JsonStatus& status,
                                    unsigned int& error, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/System/ScanData/SendScanInfoToCamera?format=json\r\n")
          .WithBody(scan.Make());
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::WakeUpChannel(const std::string& devIndex, unsigned int& error, int userId) {
  error = 0;
  if (devIndex.empty()) return false;
  const request::Call call = request::Line(
      "PUT /KORVA/System/consumptionMode/WakeUp?format=json&devIndex={}\r\n", devIndex);
  return Command(error, userId, call);
}

bool JsonConfigApp::GetRadarAlarmLineConfiguration(AllAlarmLineCfg& out, unsigned int& error,
                                                   int userId) {
  const request::Call call =
      request::Line("GET /KORVA/Radar/Configuration/alarmLineCfg?format=json\r\n");
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::GetRadarSensitivityInfo(RadarSensitivityCfg& out, unsigned int& error,
                                            int userId) {
  const request::Call call =
      request::Line("GET /KORVA/Radar/Configuration/lidarSensitivity?format=json\r\n");
  return request::Fetch(out, error, userId, call, kKeeping.With(request::kNumberOnly));
}

}  // namespace Orvane
