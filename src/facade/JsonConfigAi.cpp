#include <utility>

#include "Orvane/facade/JsonConfigApp.h"
#include "facade/JsonConfigOptions.h"

namespace Orvane {

using namespace json_config;

bool JsonConfigApp::GetAIOPModel(GetAIOPAlgorithmModel& out, unsigned int& error, int userId,
                                 const std::string& devIndex) {
  const request::Call call =
      devIndex.empty()
          ? request::Line(
                "GET /KORVA/Intelligent/AIOpenPlatform/algorithmModel/management?format=json\r\n")
          : request::Line(
                "GET /KORVA/Intelligent/AIOpenPlatform/algorithmModel/management"
                "?format=json&devIndex={}\r\n",
                devIndex);
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::GetAIOPModelAnalyze(GetAIOPAlgorithmModel& out, unsigned int& error,
                                        int userId) {
  const request::Call call =
      request::Line("GET /KORVA/Intelligent/algorithm/packages?format=json\r\n");
  const request::Reply reply = request::Send(error, userId, call);
  if (reply) out.ParseAlgorithm(reply.text);
  return static_cast<bool>(reply);
}

bool JsonConfigApp::GetAIOPModelAnalyzeByAlgorithmID(AIOPAlgorithmModelRule& out,
                                                     unsigned int& error, int userId,
                                                     const std::string& algorithmId) {
  const request::Call call = request::Line(
      "GET /KORVA/Intelligent/algorithm/packages/{}/inputs?format=json\r\n", algorithmId);
  return request::Fetch(out, error, userId, call, kKeeping);
}

bool JsonConfigApp::GetSupportAIOPChannelNo(std::vector<int>& channels, unsigned int& error,
                                            int userId) {
  constexpr char kFailure[] =
      "[log2.0]JsonConfigApp:GetSupportAIOPChannelNo:TRV_SDK_STDXMLConfig:failed[error:%d-%d].";
  const request::Call call = request::Line("GET /KORVA/Event/PTEventCfg?format=json\r\n");
  ChannelSupportAIOP support;
  if (!request::Fetch(support, error, userId, call, {.onFailure = {.pairText = kFailure}})) {
    return false;
  }
  channels = std::move(support.channelID);
  return true;
}

}  // namespace Orvane
