#include "Orvane/records/alert/EventNotificationAlert.h"
#include "Orvane/records/alert/SemaphoreAlarmInfo.h"
#include "Orvane/records/alert/TemperatureWarningInfo.h"
#include "Orvane/records/alert/VehicleAlerts.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

std::string Alert(const std::string& fields) {
  return "<EventNotificationAlert>" + fields + "</EventNotificationAlert>";
}

/// An alarm host's alert that holds both an event and a state.
std::string PanelAlert(const std::string& eventType) {
  return Alert("<eventType>" + eventType +
               R"(</eventType><eventDescription>report</eventDescription>
    <PanelEvent>
      <cidcode>1130</cidcode><name>burglary</name><trigger>08:00</trigger><upload>08:01</upload>
      <account>A7</account><type>7</type><user>ada</user><keypad>k</keypad><system>s</system>
      <zone>z</zone><repeater>r</repeater><siren>h</siren><outputs>o</outputs>
    </PanelEvent>
    <PanelStatus>
      <Zone><id>1</id><status>2</status><remember>3</remember><charge>4</charge></Zone>
      <System><id>5</id><status>6</status></System>
      <Outputs><id>7</id><status>8</status><charge>9</charge></Outputs>
      <Siren><id>10</id></Siren>
      <Battery><id>11</id><value>12.5</value></Battery>
      <Communication>
        <wiredNet>13</wiredNet><wifiStatus>14</wifiStatus><wifiSignal>15</wifiSignal>
        <wirelessNet>16</wirelessNet><flow>17.5</flow><cloud>18</cloud>
      </Communication>
    </PanelStatus>)");
}

TEST(EventNotificationAlert, ReadsAPanelEvent) {
  const EventNotificationAlert alert(PanelAlert("panelEvent"));
  const PanelEvent& event = alert.panelEvent;

  EXPECT_TRUE(alert.present && event.present);
  EXPECT_FALSE(alert.panelStatus.present);
  EXPECT_EQ(alert.eventDescription, "report");
  EXPECT_EQ(List(event.cidcode, event.type), List(1130, 7));
  EXPECT_EQ(Texts(event.name, event.trigger, event.upload, event.account, event.user, event.keypad,
                  event.system, event.zone, event.repeater, event.siren, event.outputs),
            Texts("burglary", "08:00", "08:01", "A7", "ada", "k", "s", "z", "r", "h", "o"));
  EXPECT_FALSE(EventNotificationAlert(PanelAlert(" panelEvent")).panelEvent.present);
  SurvivesDamage<EventNotificationAlert>(PanelAlert("panelEvent"));
}

TEST(EventNotificationAlert, ReadsAPanelStatus) {
  const EventNotificationAlert alert(PanelAlert("panelStatus"));
  const AlarmPanelStatus& panel = alert.panelStatus;
  const CommunicationStatus& links = panel.communication;

  EXPECT_TRUE(panel.present);
  EXPECT_FALSE(alert.panelEvent.present);
  EXPECT_EQ(List(panel.zone.id, panel.zone.status, panel.zone.remember, panel.zone.charge,
                 panel.system.id, panel.system.status, panel.outputs.id, panel.outputs.status,
                 panel.outputs.charge, panel.siren.id, panel.battery.id),
            List(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
  EXPECT_EQ(
      List(links.wiredNet, links.wifiStatus, links.wifiSignal, links.wirelessNet, links.cloud),
      List(13, 14, 15, 16, 18));
  EXPECT_EQ(List(panel.battery.value, links.flow), List(12.5F, 17.5F));
  SurvivesDamage<EventNotificationAlert>(PanelAlert("panelStatus"));
}

TEST(XmlAlerts, OnlyAnAlarmHostsAlertLogsAnotherDocument) {
  const std::string other = "<Other><eventType>IO</eventType></Other>";
  const LogCapture log;

  EXPECT_EQ(XMLEventPaser::getType(other), "");
  EXPECT_EQ(SemaphoreAlarmInfo(other).eventType, "");
  EXPECT_EQ(TemperatureWarningInfo("<broken").eventType, "");
  EXPECT_EQ(log.Errors(), Texts());
  EXPECT_FALSE(EventNotificationAlert(other).present);
  EXPECT_EQ(log.Errors(), Texts("The root element is mismatched with the XML."));
}

TEST(XMLEventPaser, GivesTheTypeTrimmedAndOnOneLine) {
  EXPECT_EQ(XMLEventPaser::getType(Alert("<id/><eventType>  line\ncrossing\n</eventType>")),
            "line crossing");
  EXPECT_EQ(XMLEventPaser::getType(Alert("<eventType><a>IO</a></eventType>")), "");
  EXPECT_EQ(XMLEventPaser::getType(Alert("")), "");
}

constexpr char kTemperature[] = R"(<EventNotificationAlert>
  <channelID> 2 </channelID><releatedChannelList>1,2</releatedChannelList>
  <dateTime>noon</dateTime><eventType>TMPA</eventType>
  <DetectionRegionList>
    <DetectionRegionEntry><regionID>1</regionID><TMPA>
      <thermometryUnit> celsius </thermometryUnit><ruleTemperature>1.5</ruleTemperature>
      <currTemperature>2.5</currTemperature><ruleCalibType>region</ruleCalibType>
      <ruleType>highest</ruleType>
      <AbsoluteHigh>
        <elevation>3.5</elevation><azimuth>4.5</azimuth><absoluteZoom>5.5</absoluteZoom>
      </AbsoluteHigh>
      <presetNo>11</presetNo><alarmRuleTemperature>6.5</alarmRuleTemperature>
      <temperatureSuddenChangeCycle>12</temperatureSuddenChangeCycle>
      <temperatureSuddenChangeValue>7.5</temperatureSuddenChangeValue>
      <alertFilteringTime>13</alertFilteringTime><alarmFilteringTime>99</alarmFilteringTime>
      <sensorInfo>
        <id>14</id><sensorName>kiln</sensorName><sensorType>probe</sensorType>
        <identificationCode>K-1</identificationCode>
      </sensorInfo>
    </TMPA></DetectionRegionEntry>
    <DetectionRegionEntry>
      <regionID>2</regionID><TMA><alarmFilteringTime>15</alarmFilteringTime></TMA>
    </DetectionRegionEntry>
    <DetectionRegionEntry><regionID>3</regionID></DetectionRegionEntry>
  </DetectionRegionList>
  <detectionPicturesNumber>4</detectionPicturesNumber>
  <visibleLightURL>
    /visible?a&amp;b
  </visibleLightURL>
  <thermalURL>/thermal</thermalURL><thermalInfoURL>/info</thermalInfoURL>
  <URLCertificationType>digest</URLCertificationType>
</EventNotificationAlert>)";

TEST(TemperatureWarningInfo, ReadsEveryRegion) {
  const TemperatureWarningInfo alarm(kTemperature);

  EXPECT_EQ(Texts(alarm.channelID, alarm.releatedChannelList, alarm.dateTime, alarm.eventType,
                  alarm.visibleLightURL, alarm.thermalURL, alarm.thermalInfoURL,
                  alarm.URLCertificationType),
            Texts("2", "1,2", "noon", "TMPA", "/visible?a&b", "/thermal", "/info", "digest"));
  EXPECT_EQ(alarm.detectionPicturesNumber, 4);
  const std::vector<DetectionRegionEntry>& regions = alarm.DetectionRegionList;
  ASSERT_EQ(regions.size(), 3U);
  const TMPAInfo& rule = regions[0].TMPA;
  EXPECT_EQ(Texts(rule.thermometryUnit, rule.ruleCalibType, rule.ruleType, rule.sensorName,
                  rule.sensorType, rule.identificationCode),
            Texts("celsius", "region", "highest", "kiln", "probe", "K-1"));
  EXPECT_EQ(List(rule.ruleTemperature, rule.currTemperature, rule.elevation, rule.azimuth,
                 rule.absoluteZoom, rule.alarmRuleTemperature, rule.temperatureSuddenChangeValue),
            List(1.5F, 2.5F, 3.5F, 4.5F, 5.5F, 6.5F, 7.5F));
  EXPECT_EQ(List(rule.presetNo, rule.temperatureSuddenChangeCycle, rule.alertFilteringTime,
                 rule.sensorId),
            List(11, 12, 13, 14));
  EXPECT_EQ(List(regions[1].TMPA.alertFilteringTime, regions[1].TMPA.sensorId, regions[2].regionID),
            List(15, -1, 3));
  SurvivesDamage<TemperatureWarningInfo>(kTemperature);
}

TEST(TemperatureWarningInfo, ItsPartsReadWithOrWithoutTheirOwnElement) {
  const std::string preset = "<presetNo>5</presetNo>";
  const std::string rule = "<TMA>" + preset + "</TMA>";

  EXPECT_EQ(TMPAInfo(preset).presetNo, 5);
  EXPECT_EQ(TMPAInfo(rule).presetNo, 5);
  EXPECT_EQ(DetectionRegionEntry(rule).TMPA.presetNo, 5);
  EXPECT_EQ(DetectionRegionEntry("<DetectionRegionEntry>" + rule + "</DetectionRegionEntry>")
                .TMPA.presetNo,
            5);

  const TMPAInfo bareRule("<ruleType>highest</ruleType>" + preset);
  const DetectionRegionEntry bareRegion("<regionID>2</regionID>" + rule);
  EXPECT_EQ(bareRule.ruleType, "highest");
  EXPECT_EQ(List(bareRule.presetNo, bareRegion.regionID, bareRegion.TMPA.presetNo), List(5, 2, 5));
}

TEST(SemaphoreAlarmInfo, ReadsTextsAsTheyStand) {
  const std::string text = Alert(R"(
    <ipAddress>192.0.2.7</ipAddress><ipv6Address>2001:db8::7</ipv6Address><portNo>80</portNo>
    <protocol>HTTP</protocol><macAddress>00:00:5e:00:53:07</macAddress><channelID>3</channelID>
    <dateTime> noon </dateTime><activePostCount>2</activePostCount><eventType>IO</eventType>
    <eventState>active</eventState><eventDescription>input</eventDescription>
    <inputIOPortID>4</inputIOPortID><channelName>Gate</channelName>)");
  const SemaphoreAlarmInfo alarm(text);

  EXPECT_EQ(
      Texts(alarm.ipAddress, alarm.ipv6Address, alarm.protocol, alarm.macAddress, alarm.dateTime,
            alarm.eventType, alarm.eventState, alarm.eventDescription, alarm.channelName),
      Texts("192.0.2.7", "2001:db8::7", "HTTP", "00:00:5e:00:53:07", " noon ", "IO", "active",
            "input", "Gate"));
  EXPECT_EQ(List(alarm.portNo, alarm.channelID, alarm.activePostCount, alarm.inputIOPortID),
            List(80, 3, 2, 4));
  EXPECT_EQ(SemaphoreAlarmInfo(Alert("")).inputIOPortID, -1);
  SurvivesDamage<SemaphoreAlarmInfo>(text);
}

std::string PlateAlert(const std::string& color) {
  return Alert("<AID><PlateInfo><plate>AB 123</plate><plateType>civil</plateType><plateColor>" +
               color +
               "</plateColor><confidence>0.5</confidence></PlateInfo><CRIndex>44</CRIndex></AID>");
}

TEST(VehicleAlerts, APlateHasItsColourAsACode) {
  const EventNotificationAlertPlate alert(PlateAlert("blue"));
  EXPECT_EQ(Texts(alert.plate, alert.plateType), Texts("AB 123", "civil"));
  EXPECT_EQ(alert.confidence, 0.5F);
  EXPECT_EQ(alert.CRIndex, 44);

  std::vector<int> codes;
  for (const char* color : {"blue", "yellow", "white", "black", "green", "civilAviationBlack",
                            "civilAviationGreen", "Blue"}) {
    codes.push_back(EventNotificationAlertPlate(PlateAlert(color)).plateColor);
  }
  EXPECT_EQ(codes, List(0, 1, 2, 3, 4, 5, 100, 0xFF));
  EXPECT_EQ(EventNotificationAlertPlate(Alert("<AID><CRIndex>44</CRIndex></AID>")).CRIndex, 0)
      << "nothing is read without a plate";
  SurvivesDamage<EventNotificationAlertPlate>(PlateAlert("blue"));
}

TEST(VehicleAlerts, ReadRecognitionsAndViolations) {
  const std::string scene = "<SceneInfo><sceneName>Ring road</sceneName></SceneInfo>";
  const std::string text = Alert(R"(
    <ANPR>
      <originalLicensePlate>CD 456</originalLicensePlate><vehicleListName>staff</vehicleListName>
    </ANPR>
    <TFS><PlateInfo><plate>EF 789</plate></PlateInfo></TFS>)" +
                                 scene);
  const EventNotificationAlertANPR recognition(text);
  const EventNotificationAlertTFS violation(text);

  EXPECT_EQ(Texts(recognition.originalLicensePlate, recognition.vehicleListName),
            Texts("CD 456", "staff"));
  EXPECT_EQ(Texts(violation.plate, violation.sceneName), Texts("EF 789", "Ring road"));
  EXPECT_EQ(EventNotificationAlertTFS(Alert(scene)).sceneName, "Ring road");
  SurvivesDamage<EventNotificationAlertANPR>(text);
  SurvivesDamage<EventNotificationAlertTFS>(text);
}

}  // namespace
}  // namespace Orvane
