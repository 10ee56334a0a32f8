#include "Orvane/facade/ConfigCapXML.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {
namespace {

// Here and below, "<security>" and "<iv>" are no gaps to fill: devices are sent them as they stand.
constexpr char kChannelLine[] =
    "GET /KORVA/ContentMgmt/InputProxy/channels/{}?security=<security>&iv=<iv>\r\n";

std::string StatusLine(int channel) {
  return FormatString("GET /KORVA/ContentMgmt/InputProxy/channels/%d/status\r\n", channel);
}

std::string StatusDidNotFit(const char* line, std::uint32_t /*size*/) {
  return FormatString("GetSingleChannelStatus failed TRV_SDK_NOENOUGH_BUF, [%s]-[%d].", line,
                      kErrorReplyTooLarge);
}

}  // namespace

bool ConfigCapXML::GetMaxChannelNum(GetMaxChannels& out, unsigned int& error, int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/ContentMgmt/InputProxy/channels/capabilities\r\n"),
      config_cap::Quiet("GetMaxChannelNum"));
}

bool ConfigCapXML::GetSubDeviceID(std::string& subDeviceId, unsigned int& error, int channel,
                                  const int& userId) {
  constexpr char kFailed[] =
      "[log2.0]JsonConfigApp:GetSubDeviceID:TRV_SDK_STDXMLConfig failed[errorcode:%d-%d].";
  const request::Reply reply = request::Send(error, userId, request::Line(kChannelLine, channel),
                                             {.onFailure = {.pairText = kFailed}});
  if (reply) {
    subDeviceId = GetSubDeviceIDXML(reply.text).devIndex;
  } else if (reply.outcome == request::Reply::Outcome::kTooLarge) {
    LogError(FormatString(kFailed, kCategorySdk, error));
  }
  return static_cast<bool>(reply);
}

bool ConfigCapXML::GetChannelThermal(InputProxyChannelStatusList& out, unsigned int& error,
                                     int userId) {
  return request::Fetch(
      out, error, userId,
      request::Line(
          "GET /KORVA/ContentMgmt/InputProxy/channels/status?security=<security>&iv=<iv>\r\n"),
      config_cap::Quiet("GetChannelThermal"));
}

bool ConfigCapXML::GetRadarChannelStatus(GetRadarChannelsStatus& out, unsigned int& error,
                                         int userId, int channel) {
  const std::string line = StatusLine(channel);
  return request::Fetch(out, error, userId, request::Line(line),
                        config_cap::Quiet("GetRadarChannelStatus"));
}

bool ConfigCapXML::GetSingleChannelStatus(ChannelsStatus& out, unsigned int& error, int userId,
                                          int channel) {
  constexpr request::Options kOptions =
      config_cap::Quiet("GetSingleChannelStatus").With(request::OnTooSmall{StatusDidNotFit});
  const std::string line = StatusLine(channel);
  if (request::Fetch(out, error, userId, request::Line(line), kOptions)) return true;
  if (error != kErrorReplyTooLarge) {
    LogError(FormatString("GetSingleChannelStatus failed, [%s]-[%d].", line.c_str(), error));
  }
  return false;
}

}  // namespace Orvane
