#include "Orvane/records/thermal/HistoryTempSearch.h"
#include "Orvane/records/thermal/ManualClickThermCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

std::string History(int progress) {
  return "<HistoryTemperatureResult><progress>" + std::to_string(progress) + R"(</progress>
    <RuleInfoList><RuleInfo/><RuleInfo><ruleId>3</ruleId><TempInfoList>
      <TempInfo/><TempInfo><time>08:00</time><tempValue>36.5</tempValue></TempInfo>
    </TempInfoList></RuleInfo></RuleInfoList></HistoryTemperatureResult>)";
}

std::string ThermalCapWith(const std::string& text) {
  return "<ThermalCap><isSupportClickToThermometry>" + text +
         "</isSupportClickToThermometry></ThermalCap>";
}

TEST(HistoryTempSearch, ReadsTheTemperaturesOfEachRule) {
  const HistoryTempSearchResult result(History(0));

  EXPECT_TRUE(result.present);
  const ThemometryRuleInfo& rule = result.ruleInfoList.rules.at(0);
  EXPECT_EQ(rule.ruleId, 3);
  EXPECT_EQ(rule.tempInfoList.readings.at(0).time, "08:00");
  EXPECT_EQ(rule.tempInfoList.readings.at(0).tempValue, 36.5F);
  SurvivesDamage<HistoryTempSearchResult>(History(0));
}

TEST(HistoryTempSearch, ATaskHasTemperaturesOnlyWhenFinished) {
  const HistoryTempResultAsync running(History(60));

  EXPECT_EQ(running.progress, 60);
  EXPECT_TRUE(running.ruleInfoList.rules.empty());
  EXPECT_EQ(HistoryTempResultAsync(History(100)).ruleInfoList.rules.size(), 1U);
  SurvivesDamage<HistoryTempResultAsync>(History(100));
  SurvivesDamage<HistoryTempSearchTaskInfo>("<TaskInfo><taskID>t-1</taskID></TaskInfo>");
}

TEST(ManualClickThermCap, IsFetchedAndRead) {
  ManualClickThermCap cap;
  const Operation fetch = Into(cap, ManualClickThermCap::GetManualClickThermCapability, 1);
  for (const std::string text : {"true", "yes", "false", "0", ""}) {
    const Observed seen = Answered(fetch, ThermalCapWith(text));
    EXPECT_TRUE(seen.result) << text;
    EXPECT_EQ(seen.Sent().line, "GET /KORVA/Thermal/capabilities\r\n");
    EXPECT_EQ(cap.isSupportClickToThermometry, text == "true" || text == "yes") << text;
  }
  EXPECT_EQ(Answered(fetch, "<ThermalCap/>").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<ManualClickThermCap>(ThermalCapWith("true"));
}

}  // namespace
}  // namespace Orvane
