#include "Orvane/records/thermal/HealthDetectionCap.h"
#include "Orvane/records/thermal/HistoryTempCapability.h"
#include "Orvane/records/thermal/ManualThermometryCap.h"
#include "Orvane/records/thermal/SubscribeCapability.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kHealth[] =
    "<ThermIntell><intellType>thermometryAndHealthTracking</intellType></ThermIntell>";

constexpr char kSubscribe[] = R"(<SubscribeEventCap>
  <isSupportModifySubscribeEvent>1</isSupportModifySubscribeEvent>
</SubscribeEventCap>)";

constexpr char kHistory[] = R"(<HistoryTemperatureCap>
  <id min="1" max="2"/><thermometryUnit opt="celsius"/><ruleId min="3" max="4"/>
  <isSupportAsync>true</isSupportAsync>
</HistoryTemperatureCap>)";

constexpr char kManual[] = R"(<ManualThermometry>
  <id min="1" max="2"/><temperatureUnit opt="kelvin"/>
  <ThermometryRuleList><size>21</size>
    <ThermometryRule>
      <ruleId min="3" max="4"/><enabled>true</enabled><type opt="point,line"/>
      <Point><TempValue min="-5" max="5"/></Point>
      <Region>
        <highestTempValue min="0" max="6"/><lowestTempValue min="0" max="7"/>
        <averageTempValue min="0" max="8"/><diffTempValue min="0" max="9"/>
      </Region>
      <Line><highestTempValue min="0" max="10"/><lowestTempValue min="0" max="11"/></Line>
    </ThermometryRule>
    <ThermometryRule><ruleId min="98" max="99"/></ThermometryRule>
  </ThermometryRuleList>
</ManualThermometry>)";

TEST(HealthDetectionCap, TakesOnlyTheExactMode) {
  EXPECT_TRUE(HealthDetectionCap(kHealth).thermometryAndHealthTracking);
  const HealthDetectionCap other("<ThermIntell><intellType>thermometry</intellType></ThermIntell>");
  EXPECT_TRUE(other.present);
  EXPECT_FALSE(other.thermometryAndHealthTracking);
  EXPECT_FALSE(HealthDetectionCap("<ThermIntell/>").present);
  SurvivesDamage<HealthDetectionCap>(kHealth);
}

TEST(SubscribeCapability, IsFetchedAndFailsWithoutALogLine) {
  SubscribeCapability subscribe;
  const Operation fetch = Into(subscribe, SubscribeCapability::GetSubscribeCap, 1);
  const Observed seen = Answered(fetch, kSubscribe);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Event/notification/subscribeEventCap\r\n");
  EXPECT_TRUE(subscribe.isSupportModifySubscribeEvent);
  EXPECT_EQ(Answered(fetch, "<SubscribeEventCap/>").error, 23U);
  EXPECT_EQ(Refused(fetch, 7).errors, Texts());
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<SubscribeCapability>(kSubscribe);
}

TEST(HistoryTempCapability, IsFetchedAndRead) {
  HistoryTempCapability history;
  const Operation fetch = Into(history, HistoryTempCapability::GetHistoryTempCap, -1);
  const Observed seen = Answered(fetch, kHistory);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Thermal/channels/-1/historyTemperature/capabilities\r\n");
  EXPECT_EQ(history.id, Range(1, 2));
  EXPECT_EQ(history.thermometryUnit.opt, Texts("celsius"));
  EXPECT_EQ(history.ruleId, Range(3, 4));
  EXPECT_TRUE(history.isSupportAsync);
  EXPECT_EQ(Answered(fetch, "<HistoryTemperatureCap/>").error, 23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<HistoryTempCapability>(kHistory);
}

TEST(ManualThermometryCap, IsFetchedWithItsFirstRule) {
  ManualThermometryCap manual;
  const Operation fetch = Into(manual, ManualThermometryCap::GetManualThermometryAbility, 2U);
  const Observed seen = Answered(fetch, kManual);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kStandardAbility);
  EXPECT_EQ(seen.Sent().command, 6707U);
  EXPECT_EQ(seen.Sent().channel, 2);
  EXPECT_EQ(manual.id, Range(1, 2));
  EXPECT_EQ(manual.temperatureUnit.opt, Texts("kelvin"));
  EXPECT_EQ(manual.thermometryRuleList.size, 21U);
  const ThermometryRule& rule = manual.thermometryRuleList.thermometryRule;
  EXPECT_EQ(rule.ruleId, Range(3, 4));
  EXPECT_TRUE(rule.enabled);
  EXPECT_EQ(rule.type.opt, Texts("point", "line"));
  EXPECT_EQ(rule.point.tempValue, Range(-5, 5));
  EXPECT_EQ(List(rule.region.highestTempValue.max, rule.region.lowestTempValue.max,
                 rule.region.averageTempValue.max, rule.region.diffTempValue.max,
                 rule.line.highestTempValue.max, rule.line.lowestTempValue.max),
            List(6, 7, 8, 9, 10, 11));
  EXPECT_EQ(Answered(fetch, "<ManualThermometry><id min='0' max='0'/></ManualThermometry>").error,
            23U);
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<ManualThermometryCap>(kManual);
}

}  // namespace
}  // namespace Orvane
