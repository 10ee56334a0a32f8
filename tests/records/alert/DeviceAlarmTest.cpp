#include "Orvane/core/XmlNodes.h"
#include "Orvane/records/alert/DeviceAbnormalAlarmInfo.h"
#include "Orvane/records/alert/HttpHostNotification.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kAlarm[] = R"(<EventNotificationAlert>
  <ipAddress>192.0.2.7</ipAddress><ipv6Address>2001:db8::7</ipv6Address><portNo>80</portNo>
  <protocol>HTTP</protocol><macAddress>02:00:00:00:00:07</macAddress>
  <dynChannelID>dyn</dynChannelID><channelID>2</channelID><dateTime>noon</dateTime>
  <activePostCount>3</activePostCount><eventType>diskerror</eventType>
  <eventState>active</eventState><eventDescription>bad sector</eventDescription>
  <channelName>Gate</channelName><deviceID>d-1</deviceID><diskNo>4</diskNo>
  <HDDList><HDD><id>5</id><diskNumber>6</diskNumber></HDD><HDD/></HDDList>
  <abnormalReboot><rebootTime>dawn</rebootTime><exceptionType>power</exceptionType></abnormalReboot>
</EventNotificationAlert>)";

TEST(DeviceAbnormalAlarmInfo, IsRead) {
  const DeviceAbnormalAlarmInfo alarm(kAlarm);

  EXPECT_EQ(Texts(alarm.ipAddress, alarm.ipv6Address, alarm.protocol, alarm.macAddress),
            Texts("192.0.2.7", "2001:db8::7", "HTTP", "02:00:00:00:00:07"));
  EXPECT_EQ(Texts(alarm.dynChannelID, alarm.dateTime, alarm.eventType, alarm.eventState,
                  alarm.eventDescription, alarm.channelName, alarm.deviceID),
            Texts("dyn", "noon", "diskerror", "active", "bad sector", "Gate", "d-1"));
  EXPECT_EQ(List(alarm.portNo, alarm.channelID, alarm.activePostCount, alarm.diskNo),
            List(80, 2, 3, 4));
  ASSERT_EQ(alarm.hddList.size(), 2U);
  EXPECT_EQ(List(alarm.hddList[0].id, alarm.hddList[0].diskNumber, alarm.hddList[1].id),
            List(5, 6, -1));
  EXPECT_EQ(Texts(alarm.abnormalReboot.rebootTime, alarm.abnormalReboot.exceptionType),
            Texts("dawn", "power"));
  SurvivesDamage<DeviceAbnormalAlarmInfo>(kAlarm);
}

TEST(DeviceAbnormalAlarmInfo, EachRecordReadsOnlyItsOwnRootAndLogsNothing) {
  const LogCapture log;
  constexpr char kDisk[] = "<HDD><id>5</id><diskNo>4</diskNo></HDD>";

  EXPECT_EQ(HddInfo(kDisk).id, 5);
  EXPECT_EQ(DeviceAbnormalAlarmInfo(kDisk).diskNo, -1);
  EXPECT_EQ(AbnormalRebootInfo("<abnormalReboot><rebootTime>dawn</rebootTime></abnormalReboot>")
                .rebootTime,
            "dawn");
  EXPECT_EQ(log.Errors(), Texts());
}

TEST(HttpHostNotification, IsWrittenWithItsSubscription) {
  korva_HttpHostNotification host;
  host.id = "1";
  host.url = "/events?a=1&b=2";
  host.protocolType = "HTTP";
  host.parameterFormatType = "XML";
  host.addressingFormatType = "ipaddress";
  host.ipAddress = "192.0.2.9";
  host.portNo = "8080";
  host.subscribeEvent.heartbeat = 30;
  host.subscribeEvent.eventMode = "list";
  host.subscribeEvent.event.type = "motion";

  EXPECT_EQ(MakeXmlString(host, ""), R"(<?xml version="1.0" encoding="UTF-8"?>
<SubscribeEvent>
  <id>1</id>
  <url>/events?a=1&amp;b=2</url>
  <protocolType>HTTP</protocolType>
  <parameterFormatType>XML</parameterFormatType>
  <addressingFormatType>ipaddress</addressingFormatType>
  <ipAddress>192.0.2.9</ipAddress>
  <portNo>8080</portNo>
  <httpAuthenticationMethod/>
  <SubscribeEvent>
    <heartbeat>30</heartbeat>
    <eventMode>list</eventMode>
    <Event>
      <type>motion</type>
    </Event>
  </SubscribeEvent>
</SubscribeEvent>
)");
}

TEST(HttpHostNotification, IsReadBackFromItsElement) {
  const XmlFixture written(R"(<SubscribeEvent>
    <id>1</id><url>/events</url><protocolType>HTTP</protocolType>
    <parameterFormatType>XML</parameterFormatType><addressingFormatType>ipaddress</addressingFormatType>
    <ipAddress>192.0.2.9</ipAddress><portNo>8080</portNo><httpAuthenticationMethod>digest</httpAuthenticationMethod>
    <SubscribeEvent><heartbeat>30</heartbeat><eventMode>list</eventMode><Event><type>motion</type></Event></SubscribeEvent>
  </SubscribeEvent>)");
  const korva_HttpHostNotification host(written.Element());

  EXPECT_EQ(
      Texts(host.id, host.url, host.protocolType, host.parameterFormatType,
            host.addressingFormatType, host.ipAddress, host.portNo, host.httpAuthenticationMethod),
      Texts("1", "/events", "HTTP", "XML", "ipaddress", "192.0.2.9", "8080", "digest"));
  const korva_SubscribeEvent& subscription = host.subscribeEvent;
  EXPECT_EQ(subscription.heartbeat, 30);
  EXPECT_EQ(Texts(subscription.eventMode, subscription.event.type), Texts("list", "motion"));
  SurvivesDamage<korva_HttpHostNotification>(MakeXmlString(host, ""));
}

}  // namespace
}  // namespace Orvane
