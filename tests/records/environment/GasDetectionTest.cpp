#include "Orvane/records/environment/GasDetection.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(GasDetection, ReadsSensorReadings) {
  const std::string reply = R"({"SearchResult": {"SearchItems": [
    {"time": "08:00", "CH4": 1, "C2H4": 2, "CO": 3.5, "NH3": 4, "C3H8": 5,
     "associatedVideoPresetID": 6}, null]}})";
  const DangerousGasSensorRealTimeData page(reply);

  ASSERT_EQ(page.SearchItems.size(), 2U);
  const DangerousGasSensorRealTimeItem& item = page.SearchItems[0];
  EXPECT_EQ(item.time, "08:00");
  EXPECT_EQ(List(item.CH4, item.C2H4, item.CO, item.NH3, item.C3H8),
            List(1.0F, 2.0F, 3.5F, 4.0F, 5.0F));
  EXPECT_EQ(item.associatedVideoPresetID, 6);
  EXPECT_EQ(page.SearchItems[1].CO, -1);
  SurvivesDamage<DangerousGasSensorRealTimeData>(reply);
}

TEST(GasDetection, ReadsMethaneExceptions) {
  const std::string reply = R"({"SearchResult": {"SearchItems": [
    {"time": "08:00", "gasDetectionType": "scan", "presetID": 1, "presetName": "valve",
     "concentration": 2, "lightIntensity": 3, "visibleLightChannelID": 4,
     "Image": {"resourcesContent": "a.jpg"}, "ThermalImage": {"resourcesContent": "b.jpg"}},
    {}]}})";
  const methaneConcentrationExceptionInfo page(reply);

  ASSERT_EQ(page.SearchItems.size(), 2U);
  const methaneConcentrationItem& item = page.SearchItems[0];
  EXPECT_EQ(Texts(item.time, item.gasDetectionType, item.presetName, item.imageResourcesContent,
                  item.thermalImageResourcesContent),
            Texts("08:00", "scan", "valve", "a.jpg", "b.jpg"));
  EXPECT_EQ(
      List(item.presetID, item.concentration, item.lightIntensity, item.visibleLightChannelID),
      List(1, 2, 3, 4));
  EXPECT_EQ(page.SearchItems[1].concentration, -1);
  SurvivesDamage<methaneConcentrationExceptionInfo>(reply);
}

TEST(GasDetection, ReadsARulesLowAlarmBeforeItsHighOne) {
  const std::string reply =
      R"({"heighAlarmEnaled": true, "heighConcentration": 90, "lowConcentration": 10})";
  MethaneDetectionRuleInfo rule(reply);
  rule.Parse(R"({"heighAlarmEnaled": false, "lowAlarmEnabled": true, "lowConcentration": -5})");

  EXPECT_TRUE(rule.lowAlarmEnabled);
  EXPECT_TRUE(rule.heighAlarmEnaled);
  EXPECT_EQ(List(rule.lowConcentration, rule.heighConcentration), List(10U, 90U));
  SurvivesDamage<MethaneDetectionRuleInfo>(reply);
}

}  // namespace
}  // namespace Orvane
