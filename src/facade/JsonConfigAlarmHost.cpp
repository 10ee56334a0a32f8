#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

namespace {

/// In place of a zone's or an output's number: those that the body names.
constexpr int kAsListed = -1;

}  // namespace

// The angle brackets in these lines are meant: alarm hosts are sent them as they stand.

bool JsonConfigApp::SetDevArming(JsonStatus& status, const std::string& ways, int subSystem,
                                 unsigned int& error, int userId) {
  const request::Call call = request::Line(
      "POST /KORVA/SecurityCP/control/arm/<{}>?ways=<{}>&format=json\r\n", subSystem, ways);
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::SetDevDisArm(JsonStatus& status, int subSystem, unsigned int& error,
                                 int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SecurityCP/control/disarm/<{}>?format=json\r\n", subSystem);
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::SetDevClearAlarm(JsonStatus& status, int subSystem, unsigned int& error,
                                     int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SecurityCP/control/clearAlarm/<{}>?format=json\r\n", subSystem);
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::SetDevBypass(const AlarmHostBypassCfg& zones, JsonStatus& status,
                                 unsigned int& error, int userId, int zone) {
  if (zone == kAsListed) {
    const request::Call call =
        request::Line("POST /KORVA/SecurityCP/control/bypass?format=json\r\n")
            .WithBody(zones.Make());
    return request::Fetch(status, error, userId, call, kPadded);
  }
  const request::Call call =
      request::Line("POST /KORVA/SecurityCP/control/bypass/<{}>?format=json\r\n", zone);
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::SetDevBypassRecover(const AlarmHostBypassCfg& zones, JsonStatus& status,
                                        unsigned int& error, int userId, int zone) {
  if (zone == kAsListed) {
    const request::Call call =
        request::Line("POST /KORVA/SecurityCP/control/bypassRecover?format=json\r\n")
            .WithBody(zones.Make());
    return request::Fetch(status, error, userId, call, kPadded);
  }
  const request::Call call =
      request::Line("POST /KORVA/SecurityCP/control/bypassRecover/<{}>?format=json\r\n", zone);
  return request::Fetch(status, error, userId, call);
}

bool JsonConfigApp::SetOutputControl(const AlarmHostOutputCfg& outputs, unsigned int& error,
                                     JsonErrorStatusList& refused, int userId, int output) {
  request::Call call =
      output == kAsListed
          ? request::Line("POST /KORVA/SecurityCP/control/outputs?format=json\r\n")
          : request::Line("PUT /KORVA/SecurityCP/control/outputs/{}?format=json\r\n", output);
  call.body = outputs.Make();
  refused = JsonErrorStatusList();
  const request::Reply reply =
      request::Send(error, userId, call, kPadded.With(request::Timeout{20000}));
  if (reply.outcome == Outcome::kFailed) refused.Parse(reply.text);
  return static_cast<bool>(reply);
}

bool JsonConfigApp::GetAlarmHostCommuniStatus(AlarmHostCommunicationStatus& out,
                                              unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SecurityCP/status/communication?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetAlarmHostStatus(SecurityCPHostStatus& out, unsigned int& error, int userId) {
  const request::Call call = request::Line("GET /KORVA/SecurityCP/status/host?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetAlarmHostZoneConfiguration(AlarmHostZoneConfig& out, unsigned int& error,
                                                  int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SecurityCP/Configuration/zones?format=json\r\n");
  return request::Fetch(out, error, userId, call);
}

bool JsonConfigApp::GetSubSystemConfig(AlarmHostSubSystemConfig& out, unsigned int& error,
                                       int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SecurityCP/Configuration/subSys?format=json\r\n");
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::GetTriggerConfig(TriggerListConfig& out, unsigned int& error, int userId) {
  const request::Call call =
      request::Line("GET /KORVA/SecurityCP/Configuration/outputs?format=json\r\n");
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::GetAlarmHostDeviceLog(const AlarmHostLogConditionDescription& search,
                                          AlarmHostDeviceLogResult& out, unsigned int& error,
                                          int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SecurityCP/Log/search?format=json\r\n").WithBody(search.Make());
  return request::Fetch(out, error, userId, call, kPadded);
}

}  // namespace Orvane
