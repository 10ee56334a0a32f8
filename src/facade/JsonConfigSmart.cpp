#include "Orvane/facade/JsonConfigApp.h"
#include "core/Log.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

bool JsonConfigApp::setManualPersonTrack(const ManualPersonArmingTrack& target, unsigned int& error,
                                         int userId, int channel) {
  const request::Call call =
      request::Line("PUT /KORVA/Intelligent/channels/{}/manualPersonArmingTrack?format=json",
                    request::Channel(channel))
          .WithBody(target.Make());
  return Command(error, userId, call, kPadded);
}

bool JsonConfigApp::setMisinfoConfirmConfig(const MisinfoConfirm& confirmation, JsonStatus& status,
                                            unsigned int& error, int userId) {
  const request::Call call =
      request::Line("PUT /KORVA/Intelligent/misinfoFilter/confirmation?format=json\r\n")
          .WithBody(confirmation.Make());
  status = JsonStatus();
  const request::Reply reply =
      request::Send(error, userId, call, kPadded.With(request::kNumberOnly));
  if (reply) {
    status.Parse(reply.text);
  } else if (reply.outcome == Outcome::kFailed) {
    LogError(FormatString("setMisinfoConfirmConfig, error:%d", error));
  }
  return static_cast<bool>(reply);
}

bool JsonConfigApp::ImportFalseAlarmPic(const ImportFalseAlarmParam& picture, unsigned int& error,
                                        int userId) {
  constexpr char kFailure[] =
      "[log2.0]JsonConfigApp:ImportFalseAlarmPic:TRV_SDK_STDXMLConfig failed[errorCode:%d-%d].";
  const request::Call call =
      request::Line(
          "POST /KORVA/Intelligent/falseAlarmMaterialLibMgr/ImportFalseAlarmPic?format=json\r\n")
          .WithBody(ImportFalseAlarmParam::CreateJsonParser(picture));
  return Command(error, userId, call, {.onFailure = {.pairText = kFailure}});
}

bool JsonConfigApp::getDeeplyThinkBehaviorSearchResult(const DeeplyThinkBehaviorDescription& search,
                                                       DeeplyThinkBehaviorSearch& out,
                                                       unsigned int& error, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/SDT/Management/analysisResult/search?format=json\r\n")
          .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call, {.timeout = kOneMinute});
}

bool JsonConfigApp::SearchTargetFiles(const TargetSearchDescription& search,
                                      TargetSearchResult& out, unsigned int& error, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/ContentMgmt/SearchByTargetType?format=json\r\n")
          .WithBody(search.CreatJsonParser(search));
  return request::Fetch(out, error, userId, call);
}

}  // namespace Orvane
