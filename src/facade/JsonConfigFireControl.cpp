#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

bool JsonConfigApp::getFireControlCapabilities(FireControlCap& out, unsigned int& error,
                                               int userId) {
  constexpr char kFailure[] =
      "[log2.0]getFireControlCapabilities:TRV_SDK_STDXMLConfig:failed.[ErrorCode:%d-%d].";
  const request::Call call = request::Line("GET /KORVA/FireControl/capabilities?format=json\r\n");
  return request::Fetch(out, error, userId, call,
                        kKeeping.With(request::OnFailure{.pairText = kFailure}));
}

bool JsonConfigApp::getFireControlDetectorInfo(FireControlDetectorInfos& out, unsigned int& error,
                                               int userId) {
  constexpr char kFailure[] =
      "[log2.0]getFireControlDetectorInfo:TRV_SDK_STDXMLConfig:failed.[ErrorCode:%d-%d].";
  const request::Call call = request::Line("GET /KORVA/FireControl/detectorInfo?format=json\r\n");
  return request::Fetch(out, error, userId, call,
                        kKeeping.With(request::OnFailure{.pairText = kFailure}));
}

bool JsonConfigApp::GetDetectorStates(DetectorStates& out, unsigned int& error, int userId,
                                      int detectorId) {
  const request::Call call =
      detectorId == -1
          ? request::Line("GET /KORVA/FireControl/Status/detectorStatus?format=json\r\n")
          : request::Line("GET /KORVA/FireControl/Status/detectorStatus/{}?format=json\r\n",
                          detectorId);
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::GetDetectorSilenceCap(DetectorSilenceCap& out, unsigned int& error,
                                          unsigned int userId) {
  const request::Call call =
      request::Line("GET /KORVA/FireControl/Control/detectorAlarm/capabilities?format=json\r\n");
  return request::Fetch(out, error, static_cast<int>(userId), call);
}

bool JsonConfigApp::SetDetectorSilence(JsonStatus& status, const DetectorSilence& silence,
                                       unsigned int& error, int userId, int detectorId,
                                       int channelId) {
  request::Call call =
      channelId >= 0
          ? request::Line("PUT /KORVA/FireControl/Control/detectorAlarm/{}/{}?format=json\r\n",
                          channelId, detectorId)
          : request::Line("PUT /KORVA/FireControl/Control/detectorAlarm/{}?format=json\r\n",
                          detectorId);
  call.body = silence.Make();
  return request::Fetch(status, error, userId, call);
}

}  // namespace Orvane
