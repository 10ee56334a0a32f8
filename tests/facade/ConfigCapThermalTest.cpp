#include "Orvane/core/Errors.h"
#include "Orvane/facade/ConfigCapXML.h"
#include "Orvane/facade/ThermalFireSacanStart.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(HistoryTemperatures, AreSearchedAtOnceOrAsATask) {
  HistoryTempDataSearchCond condition;
  condition.id = 7;
  condition.startTime = "a&b";
  condition.ruleIdList = {1, 3};
  const std::string body = "<HistoryTemperatureDescription " + VersionThenNamespace() +
                           ">\n<id>7</id>\n<startTime>a&amp;b</startTime>\n<RuleIdList>\n"
                           "<ruleId>1</ruleId>\n<ruleId>3</ruleId>\n</RuleIdList>\n"
                           "</HistoryTemperatureDescription>";
  HistoryTempSearchResult result;
  const Operation search = [&](unsigned int& error, int userId) {
    return ConfigCapXML::GetHistoryTempData(condition, result, error, userId, 3);
  };
  Observed seen = Answered(search,
                           "<HistoryTemperatureResult><RuleInfoList><RuleInfo> "
                           "</RuleInfo></RuleInfoList></HistoryTemperatureResult>");
  EXPECT_TRUE(result.present);
  EXPECT_EQ(seen.Sent().line, "POST /KORVA/Thermal/channels/3/historyTemperature\r\n");
  EXPECT_EQ(seen.Sent().body, body);
  EXPECT_EQ(ExpectGrowth(search, {.step = 16384, .limit = 16384000}).debugs,
            Texts("[zepwirl]failure to CCapabilityApp::GetHistoryTempData, userID = [user], error "
                  "code = [43]"));

  HistoryTempSearchTaskInfo task;
  const Operation start = [&](unsigned int& error, int userId) {
    return ConfigCapXML::CreatAsyncGetHistoryTempDataTask(condition, task, error, userId, 3);
  };
  seen = Answered(start, "<TaskInfo><taskID>t-1</taskID></TaskInfo>");
  EXPECT_EQ(task.taskID, "t-1");
  EXPECT_EQ(seen.Sent().line, "POST /KORVA/Thermal/channels/3/historyTemperature/async\r\n");
  EXPECT_EQ(seen.Sent().body, body);
}

TEST(HistoryTemperatures, ArePolledWithOneSizeOfBuffer) {
  HistoryTempResultAsync result;
  const Operation poll = [&](unsigned int& error, int userId) {
    return ConfigCapXML::GetHistoryTempDataAsync("t/1", result, error, userId, 3);
  };
  SimulatedDevice device;
  device.Then({.error = 43})
      .Always({.reply =
                   "<HistoryTemperatureResult><progress>60</progress></HistoryTemperatureResult>"});
  const Observed seen = Observe(poll, device);

  EXPECT_EQ(result.progress, 60);
  EXPECT_EQ(seen.Sent().line,
            "GET /KORVA/Thermal/channels/3/historyTemperature/async/progress/t%2F1\r\n");
  EXPECT_EQ(List(seen.Sent().replyBufferSize, seen.requests.at(1).replyBufferSize),
            List(2097152U, 2097152U));

  const Observed tooLarge = Refused(poll, 43);
  EXPECT_EQ(tooLarge.requests.size(), 1000U);
  EXPECT_EQ(tooLarge.debugs, Texts("[zepwirl]failure to CCapabilityApp::GetHistoryTempDataAsync, "
                                   "userID = [user], error code = [43]"));
  EXPECT_FALSE(result.present);
}

TEST(ManualRanging, IsSwitched) {
  const Operation enable = [](unsigned int& error, int userId) {
    return ConfigCapXML::SetManualRangingXML(true, error, userId, 3);
  };
  const Observed seen = Answered(enable, "");

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "PUT /KORVA/Image/channels/103/manualRanging\r\n");
  EXPECT_EQ(seen.Sent().body, "<ManualRanging " + NamespaceThenVersion() +
                                  ">\r\n<enabled>1</enabled>\r\n</ManualRanging>");
  EXPECT_EQ(List(seen.Sent().bodyLength, seen.Sent().timeoutMs), List(8192U, 120000U));
  ExpectGrowth(enable, {.step = 122880});
}

TEST(ClickThermometry, IsInitialisedWithoutTouchingTheError) {
  ResponseStatus status;
  const Observed seen = Answered(Into(status, ConfigCapXML::InitManualClickThermomety, 3),
                                 "<ResponseStatus><statusCode>1</statusCode></ResponseStatus>");

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_EQ(seen.Sent().line,
            "PUT /KORVA/Thermal/channels/103/clickToThermometry/initialization\r\n");
  EXPECT_EQ(status.statusCode, "1");
}

TEST(FireScan, IsStartedInOneAttempt) {
  const Operation start = [](unsigned int& error, int userId) {
    return ThermalFireSacanStart::FireSacanStart(error, userId, 3);
  };
  const Observed seen = Answered(start, "");
  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Thermal/channels/3/fireScanStart\r\n");
  EXPECT_EQ(List(seen.Sent().replyBufferSize, seen.Sent().timeoutMs), List(81920U, 30000U));

  for (const std::uint32_t number : {kErrorReplyTooLarge, kErrorOutOfMemory}) {
    const Observed refused = Refused(start, number);
    EXPECT_EQ(refused.error, number);
    EXPECT_EQ(refused.requests.size(), 1U);
    EXPECT_EQ(refused.errors,
              Texts("TRV_SDK_STDXMLConfig failed, [50]-[" + std::to_string(number) + "]."));
  }
}

}  // namespace
}  // namespace Orvane
