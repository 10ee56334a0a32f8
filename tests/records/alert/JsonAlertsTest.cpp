#include "Orvane/records/alert/AlcoholDetectionEvent.h"
#include "Orvane/records/alert/EventNotificationAlertJson.h"
#include "Orvane/records/alert/UlmarAlarmInfoJson.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kCid[] = R"({"ipAddress": "192.0.2.7", "dateTime": "noon", "eventType": "cidEvent",
  "eventDescription": "report", "deviceID": 12, "eventState": "active", "statusCode": 1,
  "CIDEvent": {
    "code": 130, "name": "burglary", "type": "alarm", "trigger": "08:00", "upload": "08:01",
    "centerAccount": "A7", "userName": "ada", "cardType": "guard", "subDeviceID": "sub",
    "triggerDeviceName": "gate", "targetType": "ship", "zoneCompatible": true,
    "keypad": 1, "cardReader": 2, "system": 3, "zone": 4, "repeater": 5, "siren": 6,
    "outputModule": 7, "alarmLineNo": 8, "ipcChannel": 9, "alarmCenterNo": 10,
    "extensionModule": 11, "remoteCtrl": 12, "netID": 13, "targetID": 14, "shipID": 15,
    "NVRList": [{"id": 7}],
    "CameraList": [{"id": 1, "ip": "192.0.2.8", "channel": 2, "port": 80}, {"id": 0}, null],
    "AlarmRule": {"id": 21, "alarmLineNo1": 22, "alarmLineNo2": 23, "ruleType": 24},
    "speed": 1.5, "sog": 2.5, "cog": 3.5, "Coordinate": {"angle": 4.5, "distance": 5.5},
    "GPSInfo": {"longitude": 6.5, "latitude": 7.5}}})";

TEST(EventNotificationAlertJson, ReadsACidEvent) {
  const EventNotificationAlertJson alert(kCid);
  const CIDEventJson& cid = alert.cidEvent;

  EXPECT_TRUE(alert.present && cid.present && cid.zoneCompatible);
  EXPECT_EQ(alert.status.statusCode, 1);
  EXPECT_EQ(Texts(alert.ipAddress, alert.dateTime, alert.eventDescription, alert.deviceID,
                  alert.eventState),
            Texts("192.0.2.7", "noon", "report", "12", "active"));
  EXPECT_EQ(
      Texts(cid.name, cid.type, cid.trigger, cid.upload, cid.centerAccount, cid.userName,
            cid.cardType, cid.subDeviceID, cid.triggerDeviceName, cid.targetType),
      Texts("burglary", "alarm", "08:00", "08:01", "A7", "ada", "guard", "sub", "gate", "ship"));
  EXPECT_EQ(List(cid.code, cid.keypad, cid.cardReader, cid.system, cid.zone, cid.repeater,
                 cid.siren, cid.outputModule, cid.alarmLineNo, cid.ipcChannel, cid.alarmCenterNo,
                 cid.extensionModule, cid.remoteCtrl, cid.netID, cid.targetID, cid.shipID),
            List(130, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
  EXPECT_EQ(List(cid.alarmRule.id, cid.alarmRule.alarmLineNo1, cid.alarmRule.alarmLineNo2,
                 cid.alarmRule.ruleType),
            List(21, 22, 23, 24));
  EXPECT_EQ(List(cid.speed, cid.sog, cid.cog, cid.angle, cid.distance, cid.longitude, cid.latitude),
            List(1.5F, 2.5F, 3.5F, 4.5F, 5.5F, 6.5F, 7.5F));
  ASSERT_EQ(cid.cameraList.size(), 3U) << "the identifier 0 is dropped";
  EXPECT_EQ(cid.cameraList[0].ip, "192.0.2.8");
  EXPECT_EQ(List(cid.cameraList[0].channel, cid.cameraList[0].port, cid.cameraList[1].id,
                 cid.cameraList[2].id, cid.cameraList[2].port),
            List(2, 80, -1, 7, -1));
  SurvivesDamage<EventNotificationAlertJson>(kCid);
}

TEST(CIDEventJson, KeepsItsDefaultsForWhatIsNotReported) {
  const CIDEventJson cid(
      JsonFixture(R"({"CameraList": {"id": 1}, "GPSInfo": {"longitude": 120.5}})").Value());

  EXPECT_TRUE(cid.present && cid.cameraList.empty());
  EXPECT_EQ(List(cid.code, cid.zone, cid.shipID, cid.alarmRule.id), List(0, 65535, 65535, 65535));
  EXPECT_EQ(List(cid.speed, cid.angle, cid.longitude, cid.latitude),
            List(0.F, -1.F, 120.5F, -91.F));
  EXPECT_EQ(CIDAlarmLineRule(JsonFixture("{}").Value()).ruleType, 0);
  EXPECT_FALSE(CIDEventJson(JsonFixture("null").Value()).present);
  EXPECT_FALSE(CIDEventJson(JsonFixture("[1]").Value()).present) << "and nothing is thrown";
}

TEST(EventNotificationAlertJson, IsPresentOnlyWhenReadToItsEnd) {
  const EventNotificationAlertJson broken(
      R"({"eventType": "cidEvent", "CIDEvent": {"system": 3, "zone": "5", "siren": 6}})");
  EXPECT_FALSE(broken.present || broken.cidEvent.present);
  EXPECT_EQ(List(broken.cidEvent.system, broken.cidEvent.siren), List(3, 65535));

  for (const char* text :
       {"null", R"({"eventType": "cidEvent"})", R"({"eventType": "CIDEvent", "CIDEvent": {}})"}) {
    const EventNotificationAlertJson alert(text);
    EXPECT_TRUE(alert.present) << text;
    EXPECT_FALSE(alert.cidEvent.present) << text;
  }
}

TEST(EventNotificationAlertJson, AHeaderOfTheWrongKindEndsTheReading) {
  EventNotificationAlertJson alert;
  alert.deviceID = "earlier";
  alert.Parse(R"({"ipAddress": "192.0.2.7", "dateTime": "noon", "eventType": "cidEvent",
    "eventDescription": {"text": "report"}, "deviceID": "panel", "CIDEvent": {"code": 130}})");

  EXPECT_EQ(Texts(alert.ipAddress, alert.dateTime, alert.eventType, alert.deviceID),
            Texts("192.0.2.7", "noon", "cidEvent", "earlier"));
  EXPECT_FALSE(alert.present || alert.cidEvent.present);
  EXPECT_EQ(alert.cidEvent.code, 0);
  EXPECT_FALSE(EventNotificationAlertJson(R"([{"eventType": "cidEvent"}])").present);
}

TEST(EventNotificationAlertJson, ASecondTextLeavesTheOtherEvents) {
  constexpr char kController[] = R"({"eventType": "AccessControllerEvent", "AccessControllerEvent":
    {"deviceName": "lobby", "majorEventType": 5, "subEventType": 75, "cardNo": "0042"}})";
  EventNotificationAlertJson alert(kCid);
  alert.Parse("");
  EXPECT_EQ(alert.status.statusCode, 1);
  alert.Parse(kController);

  const AccessControllerEventJson& event = alert.accessControllerEvent;
  EXPECT_TRUE(event.present && alert.cidEvent.present);
  EXPECT_EQ(Texts(event.deviceName, event.cardNo), Texts("lobby", "0042"));
  EXPECT_EQ(List(event.majorEventType, event.subEventType), List(5, 75));
  SurvivesDamage<EventNotificationAlertJson>(kController);
}

constexpr char kCapture[] = R"({"ipAddress": "192.0.2.7", "ipv6Address": "2001:db8::7",
  "portNo": 80, "protocol": "HTTP", "macAddress": "00:00:5e:00:53:07", "channelID": 3,
  "dateTime": "noon", "activePostCount": 2, "eventType": "CertificateCaptureEvent",
  "eventState": "active", "eventDescription": "card",
  "CertificateCaptureEvent": {
    "deviceName": "lobby", "majorEventType": 1, "subEventType": 2, "cardReaderNo": 3, "doorNo": 4,
    "deviceNo": 5, "serialNo": 6, "currentEvent": true, "frontSerialNo": 7,
    "thermometryUnit": "celsius", "currTemperature": 38.5, "mask": "yes", "pictureURL": "/face",
    "certificatePicURL": "/card", "contentId": "c1", "certificateContentId": "c2",
    "picturesNumber": 8, "isAbnomalTemperature": 9}})";

TEST(AccessEvents, ACaptureIsReadInBothForms) {
  const auto check = [](const auto& event) {
    EXPECT_TRUE(event.present && event.currentEvent);
    EXPECT_EQ(Texts(event.deviceName, event.thermometryUnit, event.mask),
              Texts("lobby", "celsius", "yes"));
    EXPECT_EQ(List(event.majorEventType, event.subEventType, event.cardReaderNo, event.doorNo,
                   event.deviceNo, event.serialNo, event.frontSerialNo, event.isAbnomalTemperature),
              List(1, 2, 3, 4, 5, 6, 7, 1));
    EXPECT_EQ(event.currTemperature, 38.5F);
  };
  const UlmarCertificateCaptureAlarmInfoJson alarm(kCapture);
  check(alarm);
  check(EventNotificationAlertJson(kCapture).certificateCaptureEvent);

  EXPECT_EQ(
      Texts(alarm.pictureURL, alarm.certificatePicURL, alarm.contentId, alarm.certificateContentId),
      Texts("/face", "/card", "c1", "c2"));
  EXPECT_EQ(alarm.picturesNumber, 8);
  const UlmarAlarmInfoJson& header = alarm.header;
  EXPECT_TRUE(header.present && UlmarAlarmInfoJson(kCapture).present);
  EXPECT_EQ(Texts(header.ipAddress, header.ipv6Address, header.protocol, header.macAddress,
                  header.channelID, header.dateTime, header.eventType, header.eventState,
                  header.eventDescription),
            Texts("192.0.2.7", "2001:db8::7", "HTTP", "00:00:5e:00:53:07", "3", "noon",
                  "CertificateCaptureEvent", "active", "card"));
  EXPECT_EQ(List(header.portNo, header.activePostCount), List(80U, 2U));
  SurvivesDamage<UlmarAlarmInfoJson>(kCapture);
  SurvivesDamage<UlmarCertificateCaptureAlarmInfoJson>(kCapture);
  SurvivesDamage<EventNotificationAlertJson>(kCapture);

  const CertificateCaptureEventJson bare(JsonFixture("{}").Value());
  EXPECT_EQ(List(bare.majorEventType, bare.doorNo, bare.isAbnomalTemperature), List(0, -1, 0));
  EXPECT_EQ(bare.currTemperature, 255.F);
}

constexpr char kCompare[] = R"({"eventType": "UncertificateCompareEvent",
  "UncertificateCompareEvent": {
    "IDCardInfo": {"name": "Ada", "IDCardNo": "X17"}, "serialNo": 6, "frontSerialNo": 5,
    "thermometryUnit": "celsius", "currTemperature": 36.5, "mask": "no", "similarity": 87.6,
    "result": "failed", "reason": "blurred", "facePicURL": "/face", "contentId": "c1",
    "isAbnomalTemperature": true}})";

TEST(AccessEvents, AComparisonIsReadInBothForms) {
  const auto check = [](const auto& event) {
    EXPECT_TRUE(event.present);
    EXPECT_EQ(Texts(event.name, event.idCardNo, event.thermometryUnit, event.mask, event.result,
                    event.reason),
              Texts("Ada", "X17", "celsius", "no", "failed", "blurred"));
    EXPECT_EQ(
        List(event.serialNo, event.frontSerialNo, event.similarity, event.isAbnomalTemperature),
        List(6, 5, 87, 1));
    EXPECT_EQ(event.currTemperature, 36.5F);
  };
  const UlmarUncertificateCompareAlarmInfoJson alarm(kCompare);
  check(alarm);
  check(EventNotificationAlertJson(kCompare).uncertificateCompareEvent);

  EXPECT_EQ(Texts(alarm.facePicURL, alarm.contentId), Texts("/face", "c1"));
  EXPECT_EQ(alarm.picturesNumber, -1);
  SurvivesDamage<UlmarUncertificateCompareAlarmInfoJson>(kCompare);
  SurvivesDamage<EventNotificationAlertJson>(kCompare);
}

TEST(UlmarAlarm, HeaderAndEventFailOnTheirOwn) {
  UlmarCertificateCaptureAlarmInfoJson alarm(R"({"portNo": -1, "CertificateCaptureEvent": {}})");
  EXPECT_TRUE(alarm.present);
  EXPECT_FALSE(alarm.header.present);

  for (const char* text : {"{}", R"({"CertificateCaptureEvent": {"currTemperature": "hot"}})"}) {
    alarm = UlmarCertificateCaptureAlarmInfoJson(text);
    EXPECT_FALSE(alarm.present) << text;
    EXPECT_TRUE(alarm.header.present) << text;
  }

  alarm.Parse("");
  EXPECT_TRUE(alarm.header.present);
  alarm.Parse("no JSON");
  EXPECT_FALSE(alarm.header.present);
}

constexpr char kAlcohol[] = R"({"ipAddress": "192.0.2.7", "portNo": 80, "protocol": "HTTP",
  "channelID": 3, "dateTime": "noon", "activePostCount": 2, "eventType": "test",
  "eventState": "active", "eventDescription": "breath",
  "AlcoholDetectionEvent": {
    "result": "drunk", "remoteCheck": 1, "remoteCheckResult": "failed",
    "concentrationInfo": {"concentrationUnitType": "mg/L", "concentrationValue": 0.25}}})";

TEST(AlcoholDetectionEvent, OverwritesWhatATextGivesUpToARefusedKey) {
  AlcoholDetectionEvent event(kAlcohol);
  event.Parse(R"({"channelID": null, "AlcoholDetectionEvent": {"concentrationInfo": {}}})");
  event.Parse(R"({"ipAddress": "192.0.2.9", "portNo": "81", "protocol": "HTTPS"})");

  const AlcoholDetection& test = event.AlcoholDetection;
  EXPECT_EQ(List(event.portNo, event.channelID, event.activePostCount), List(80, 3, 2));
  EXPECT_EQ(Texts(event.ipAddress, event.protocol, event.dateTime, event.eventType,
                  event.eventState, event.eventDescription),
            Texts("192.0.2.9", "HTTP", "noon", "test", "active", "breath"));
  EXPECT_EQ(
      Texts(test.result, test.concentrationInfo.concentrationUnitType, event.remoteCheckResult),
      Texts("drunk", "mg/L", "failed"));
  EXPECT_EQ(test.concentrationInfo.concentrationValue, 0.25F);
  EXPECT_TRUE(event.remoteCheck);
  // Taken as a double first, this whole number ties to the float nearer 0.
  event.Parse(R"({"AlcoholDetectionEvent": {"concentrationInfo": {
    "concentrationValue": -4611686293305294849}}})");
  EXPECT_EQ(test.concentrationInfo.concentrationValue, -4611686018427387904.0F);
  SurvivesDamage<AlcoholDetectionEvent>(kAlcohol);
}

}  // namespace
}  // namespace Orvane
