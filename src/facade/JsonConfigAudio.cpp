#include "Orvane/facade/JsonConfigApp.h"
#include "core/Log.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

namespace {

constexpr request::Options kAudioTest{.buffer = request::Fixed(8192), .status = {8192}};

/// `request::Send` that logs `failure` for an SDK error and for a reply past the limit alike.
request::Reply SendLogged(unsigned int& error, int userId, const request::Call& call,
                          const char* failure, request::Timeout timeout = {},
                          Where where = Where::current()) {
  request::Reply reply = request::Send(
      error, userId, call, {.timeout = timeout, .onFailure = {.pairText = failure}}, where);
  if (reply.outcome == Outcome::kTooLarge) {
    LogError(FormatString(failure, kCategorySdk, kErrorReplyTooLarge), where);
  }
  return reply;
}

}  // namespace

bool JsonConfigApp::GetAudioDectioinCfg(CAudioDectionCfg& out, unsigned int& error, int userId,
                                        int deviceChannel) {
  const request::Call call =
      request::Line("GET /KORVA/System/Audio/channels/{}/Test?format=json", deviceChannel);
  return request::Fetch(out, error, userId, call, kAudioTest.With(request::kPaddedBody));
}

bool JsonConfigApp::SetAudioDectioinCfg(const CAudioDectionCfg& config, unsigned int& error,
                                        int userId, bool enabled, int deviceChannel) {
  const request::Call call =
      request::Line("PUT /KORVA/System/Audio/channels/{}/Test?format=json", deviceChannel)
          .WithBody(config.Make(enabled));
  return Command(error, userId, call, kAudioTest);
}

bool JsonConfigApp::GetAudioDetectionSearchResult(const AudioSearchDescription& search,
                                                  AudioSearchResult& out, unsigned int& error,
                                                  int userId) {
  const request::Call call =
      request::Line("POST /KORVA/Intelligent/AIOpenPlatform/audioDetectionSearch?format=json\r\n")
          .WithBody(search.Make());
  return request::Fetch(out, error, userId, call, {.timeout = kOneMinute});
}

bool JsonConfigApp::PostAudioDetectionToAudioLib(const AudioImportAudioLibData& sound,
                                                 AudioImportAudioLibResult& out,
                                                 unsigned int& error, int userId) {
  const request::Call call =
      request::Line(
          "POST /KORVA/Intelligent/AIOpenPlatform/audioDetection/importAudioLib?format=json\r\n")
          .WithBody(sound.Make());
  return request::Fetch(out, error, userId, call, {.timeout = kOneMinute});
}

bool JsonConfigApp::GetAudioLibBaseConfig(AudioLibBaseConfig& out, unsigned int& error,
                                          int userId) {
  constexpr char kFailure[] =
      "JsonConfigApp::GetAudioLibBaseConfig::TRV_SDK_STDXMLConfig failed, [%d]-[%d].";
  const request::Call call = request::Line("GET /KORVA/Intelligent/audioLib?format=json\r\n");
  return request::Fetch(out, error, userId, call,
                        kKeeping.With(request::OnFailure{.pairText = kFailure}));
}

bool JsonConfigApp::getPickupAudioChannelList(CPickupAudioChannels& out, unsigned int& error,
                                              int userId) {
  constexpr char kFailure[] =
      "[log2.0]JsonConfigApp:getPickupAudioChannelList:"
      "TRV_SDK_STDXMLConfig failed[errorcode:%d-%d].";
  const request::Call call =
      request::Line("GET /KORVA/ContentMgmt/audioChannel/GetAudioChannelList?format=json\r\n");
  const request::Reply reply = SendLogged(error, userId, call, kFailure);
  if (reply) out.Parse(reply.text);
  return static_cast<bool>(reply);
}

bool JsonConfigApp::getAudioRecordSearchResult(const AudioSearchDescription& search,
                                               AudioSearchResult& out, unsigned int& error,
                                               int userId) {
  constexpr char kFailure[] =
      "[log2.0]JsonConfigApp:getAudioRecordSearchResult:"
      "TRV_SDK_STDXMLConfig failed[errorcode:%d-%d].";
  const request::Call call =
      request::Line("POST /KORVA/ContentMgmt/recordAudio/search?format=json\r\n")
          .WithBody(search.makeRecordSearchParam());
  out = AudioSearchResult();
  const request::Reply reply = SendLogged(error, userId, call, kFailure, kOneMinute);
  if (reply) out.parseAudioRecordResult(reply.text);
  return static_cast<bool>(reply);
}

bool JsonConfigApp::getAudioComplianceInfo(AudioComplianceGetInfo& out, unsigned int& error,
                                           int userId) {
  constexpr char kFailure[] =
      "[log2.0]JsonConfigApp:getAudioComplianceInfo:TRV_SDK_STDXMLConfig failed[errorcode:%d-%d].";
  const request::Call call = request::Line(
      "GET /KORVA/System/InformedConsentMgr/AuthorizeMicAcquisitionParam?format=json\r\n");
  const request::Reply reply = SendLogged(error, userId, call, kFailure);
  if (reply) out.Parse(reply.text);
  return static_cast<bool>(reply);
}

bool JsonConfigApp::SetAudioAlarmInfo(const setAudioAlarmConfig& alarm, unsigned int& error,
                                      int userId) {
  const request::Call call =
      request::Line("PUT /KORVA/Event/triggers/notifications/AudioAlarm/trigger?format=json\r\n")
          .WithBody(alarm.Make());
  return Command(error, userId, call);
}

bool JsonConfigApp::SetLightAlarmConfig(const setLightAlarmConfig& alarm, unsigned int& error,
                                        int userId) {
  const request::Call call =
      request::Line(
          "PUT /KORVA/Event/triggers/notifications/whiteLightAlarm/trigger?format=json\r\n")
          .WithBody(alarm.Make());
  return Command(error, userId, call);
}

}  // namespace Orvane
