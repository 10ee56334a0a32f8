#include "Orvane/facade/ConfigCapXML.h"
#include "Orvane/facade/ThermalFireSacanStart.h"
#include "core/XmlWriter.h"
#include "facade/ConfigCapOptions.h"

namespace Orvane {
namespace {

constexpr request::Options HistoryOptions(const char* operation) {
  return config_cap::Logged(operation, "[zepwirl]failure to CCapabilityApp::");
}

}  // namespace

std::string ConfigCapXML::SetHistoryTempDataSearchDescriptionXML(
    const HistoryTempDataSearchCond& condition) {
  return xml::Lines(xml::kLf)
      .Open("HistoryTemperatureDescription", GetXMLInfo())
      .Leaf("id", condition.id)
      .Leaf("startTime", condition.startTime)
      .Open("RuleIdList")
      .Each(condition.ruleIdList, [](xml::Lines& body, int rule) { body.Leaf("ruleId", rule); })
      .Finish();
}

bool ConfigCapXML::GetHistoryTempData(const HistoryTempDataSearchCond& condition,
                                      HistoryTempSearchResult& out, unsigned int& error, int userId,
                                      int channel) {
  return request::Fetch(
      out, error, userId,
      request::Line("POST /KORVA/Thermal/channels/{}/historyTemperature\r\n", channel)
          .WithBody(SetHistoryTempDataSearchDescriptionXML(condition)),
      HistoryOptions("GetHistoryTempData"));
}

bool ConfigCapXML::CreatAsyncGetHistoryTempDataTask(const HistoryTempDataSearchCond& condition,
                                                    HistoryTempSearchTaskInfo& out,
                                                    unsigned int& error, int userId, int channel) {
  return request::Fetch(
      out, error, userId,
      request::Line("POST /KORVA/Thermal/channels/{}/historyTemperature/async\r\n", channel)
          .WithBody(SetHistoryTempDataSearchDescriptionXML(condition)),
      HistoryOptions("CreatAsyncGetHistoryTempDataTask"));
}

bool ConfigCapXML::GetHistoryTempDataAsync(const std::string& taskID, HistoryTempResultAsync& out,
                                           unsigned int& error, int userId, int channel) {
  constexpr request::Buffer kOneSize{.start = 2097152, .limit = 2097152, .attempts = 1000};
  return request::Fetch(
      out, error, userId,
      request::Line("GET /KORVA/Thermal/channels/{}/historyTemperature/async/progress/{}\r\n",
                    channel, taskID),
      HistoryOptions("GetHistoryTempDataAsync").With(kOneSize));
}

std::string ConfigCapXML::SetManualXML(bool enabled) {
  return xml::Lines(xml::kCrLf)
      .Open("ManualRanging", xml::NamespaceThenVersion())
      .Leaf("enabled", enabled)
      .Finish();
}

bool ConfigCapXML::SetManualRangingXML(bool enabled, unsigned int& error, int userId, int channel) {
  return static_cast<bool>(request::Send(
      error, userId,
      request::Line("PUT /KORVA/Image/channels/{}/manualRanging\r\n",
                    request::LoggedChannel(channel))
          .WithBody(SetManualXML(enabled)),
      config_cap::Logged("SetManualRangingXML")
          .With(config_cap::kLargeBuffer, request::kPaddedBody, config_cap::kTwoMinutes)));
}

bool ConfigCapXML::InitManualClickThermomety(ResponseStatus& status, unsigned int& error,
                                             int userId, int channel) {
  return request::Fetch(
      status, error, userId,
      request::Line("PUT /KORVA/Thermal/channels/{}/clickToThermometry/initialization\r\n",
                    request::LoggedChannel(channel)),
      config_cap::kChannelCommand);
}

bool ThermalFireSacanStart::FireSacanStart(unsigned int& error, int userId, int channel) {
  const request::Reply reply = request::Send(
      error, userId, request::Line("GET /KORVA/Thermal/channels/{}/fireScanStart\r\n", channel),
      {.buffer = request::Fixed(81920), .timeout = config_cap::kHalfMinute});
  if (reply.outcome == request::Reply::Outcome::kOutOfMemory) LogError("Failed to alloc memory.");
  return static_cast<bool>(reply);
}

}  // namespace Orvane
