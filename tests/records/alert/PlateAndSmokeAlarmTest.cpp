#include "Orvane/records/alert/ANPRAlarmInfo.h"
#include "Orvane/records/alert/SmokeDetectionAlarmInfo.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPlate[] = R"(<EventNotificationAlert>
  <ipAddress>192.0.2.7</ipAddress><protocol>HTTP</protocol><channelID>2</channelID>
  <dateTime>1970-01-02T01:00:05+01:00</dateTime>
  <ANPR>
    <licensePlate>XY123</licensePlate><confidenceLevel>97</confidenceLevel>
    <plateType>civil</plateType><plateColor>white</plateColor>
  </ANPR>
</EventNotificationAlert>)";

constexpr char kSmoke[] = R"(<EventNotificationAlert>
  <channelID>3</channelID><dateTime>1970-01-01T00:01:00Z</dateTime>
  <visibleLightURL>http://example.com/a.jpg</visibleLightURL>
  <taskInfo>
    <taskID>t1</taskID><taskName>Yard</taskName><ruleID>r2</ruleID>
    <ruleCustomName>Shed</ruleCustomName>
  </taskInfo>
  <cameraIndexCode>c4</cameraIndexCode>
</EventNotificationAlert>)";

TEST(ANPRAlarmInfo, ReadsThePlate) {
  const ANPRAlarmInfo alarm(kPlate);

  EXPECT_EQ(Texts(alarm.ipAddress, alarm.protocol), Texts("192.0.2.7", "HTTP"));
  EXPECT_EQ(alarm.channelID, 2);
  EXPECT_EQ(alarm.dateTime, 86405);
  EXPECT_EQ(Texts(alarm.anpr.licensePlate, alarm.anpr.confidenceLevel, alarm.anpr.plateType,
                  alarm.anpr.plateColor),
            Texts("XY123", "97", "civil", "white"));
  SurvivesDamage<ANPRAlarmInfo>(kPlate);
}

TEST(ANPRAlarmInfo, AcceptsAnyAlertAndIsPresentWithAnEmptyPlate) {
  ANPRAlarmInfo alarm;

  EXPECT_FALSE(alarm.Parse("<Other/>"));
  EXPECT_TRUE(alarm.Parse("<EventNotificationAlert/>"));
  EXPECT_FALSE(alarm.present);
  EXPECT_TRUE(alarm.Parse("<EventNotificationAlert><ANPR/></EventNotificationAlert>"));
  EXPECT_TRUE(alarm.present);
  EXPECT_FALSE(alarm.anpr.present);
  EXPECT_EQ(alarm.channelID, -1);
}

TEST(SmokeAlarms, ReadTheSameFieldsAndDifferInTheirDefaultTime) {
  SmokeFireDetectionAlarmInfo alarm;
  EXPECT_EQ(alarm.dateTime, -1);
  EXPECT_EQ(SmokeDetectionAlarmInfo().dateTime, 0);
  EXPECT_FALSE(alarm.Parse(""));

  EXPECT_TRUE(alarm.Parse("<EventNotificationAlert><other/></EventNotificationAlert>"));
  EXPECT_FALSE(alarm.present);
  EXPECT_TRUE(alarm.Parse(kSmoke));
  EXPECT_FALSE(alarm.present);
  EXPECT_EQ(alarm.channelID, 3);
  EXPECT_EQ(Texts(alarm.visibleLightURL, alarm.taskID, alarm.taskName, alarm.ruleID,
                  alarm.ruleCustomName, alarm.cameraIndexCode),
            Texts("http://example.com/a.jpg", "t1", "Yard", "r2", "Shed", "c4"));
  EXPECT_EQ(SmokeFireDetectionAlarmInfo(kSmoke).dateTime, 60);
  EXPECT_EQ(SmokeDetectionAlarmInfo(kSmoke).dateTime, 60);
  SurvivesDamage<SmokeDetectionAlarmInfo>(kSmoke);
}

TEST(SmokeAlarms, ReadOnlyForwardFromTheLastElementFound) {
  const struct {
    const char* children;
    int channel;
    const char* ruleID;
    const char* cameraIndexCode;
  } cases[] = {
      {"<cameraIndexCode>c</cameraIndexCode><channelID>3</channelID>", 3, "", ""},
      {"<channelID>3</channelID><cameraIndexCode>c</cameraIndexCode>", 3, "", "c"},
      {"<cameraIndexCode>c</cameraIndexCode>", -1, "", "c"},
      {"<taskInfo><ruleID>r</ruleID></taskInfo><cameraIndexCode>c</cameraIndexCode>", -1, "r", "c"},
  };
  for (const auto& [children, channel, ruleID, cameraIndexCode] : cases) {
    SCOPED_TRACE(children);
    const SmokeDetectionAlarmInfo alarm(std::string("<EventNotificationAlert>") + children +
                                        "</EventNotificationAlert>");
    EXPECT_EQ(alarm.channelID, channel);
    EXPECT_EQ(Texts(alarm.ruleID, alarm.cameraIndexCode), Texts(ruleID, cameraIndexCode));
    EXPECT_FALSE(alarm.present);
  }
}

}  // namespace
}  // namespace Orvane
