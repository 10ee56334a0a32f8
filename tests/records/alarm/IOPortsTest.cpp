#include "Orvane/records/alarm/CIOInputPorts.h"
#include "Orvane/records/alarm/CIOOutputPorts.h"
#include "Orvane/records/alarm/DeviceIOCapability.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kCounts[] =
    "<IOCap><IOInputPortNums>8</IOInputPortNums><IOOutputPortNums>4</IOOutputPortNums></IOCap>";

constexpr char kInputs[] = R"(<IOInputPortList>
  <IOInputPort>
    <id>1</id><enabled>true</enabled><triggering>high</triggering><name>Gate</name>
    <IOUseType>door</IOUseType><inputType>switch</inputType>
    <CombinationAlarm><channel>5</channel>
      <EventTypeList><eventType>motion</eventType><eventType/></EventTypeList>
    </CombinationAlarm>
  </IOInputPort>
  <Other/>
  <IOInputPort/>
</IOInputPortList>)";

constexpr char kOutputs[] = R"(<IOOutputPortList><IOOutputPort>
  <id>2</id><name>Siren</name><IOUseType>lock</IOUseType><normalStatus>open</normalStatus>
  <enabled>true</enabled><IOType>local</IOType>
  <IODescriptor>
    <proxyProtocol>p</proxyProtocol><userName>u</userName>
    <addressingFormatType>a</addressingFormatType><hostName>example.com</hostName>
    <ipAddress>192.0.2.1</ipAddress><ipv6Address>2001:db8::1</ipv6Address>
    <managePortNo>9000</managePortNo><innerIOPortID>3</innerIOPortID>
  </IODescriptor>
  <PowerOnState>
    <defaultState>low</defaultState><outputState>pulse</outputState><pulseDuration>50</pulseDuration>
  </PowerOnState>
  <Schedule>
    <TimeBlockList>
      <TimeBlock><dayOfWeek>6</dayOfWeek>
        <TimeRange><beginTime>08:00</beginTime><endTime>17:00</endTime></TimeRange>
      </TimeBlock>
      <Other><dayOfWeek>7</dayOfWeek></Other>
    </TimeBlockList>
    <HolidayBlockList><TimeBlock><dayOfWeek>8</dayOfWeek></TimeBlock></HolidayBlockList>
  </Schedule>
</IOOutputPort></IOOutputPortList>)";

TEST(DeviceIOCapability, IsFetchedAndFailsWithoutALogLine) {
  DeviceIOCapability counts;
  const Operation fetch = Into(counts, DeviceIOCapability::GetDeviceIOCapability);
  const Observed seen = Answered(fetch, kCounts);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/IO/capabilities\r\n");
  EXPECT_EQ(List(counts.ioInputPortNums, counts.ioOutputPortNums), List(8, 4));
  EXPECT_EQ(Answered(fetch, "<IOCap/>").error, 23U);
  EXPECT_EQ(Refused(fetch, 7).errors, Texts());
  ExpectGrowth(fetch, {.step = 16384, .extendedErrors = true});
  SurvivesDamage<DeviceIOCapability>(kCounts);
}

TEST(CIOInputPorts, ReadsEveryPort) {
  const CIOInputPorts inputs(kInputs);

  ASSERT_EQ(inputs.ports.size(), 2U);
  const CIOInputPortNode& port = inputs.ports[0];
  EXPECT_EQ(List(port.id, port.combinationAlarm.channel), List(1, 5));
  EXPECT_TRUE(port.enabled);
  EXPECT_EQ(Texts(port.triggering, port.name, port.ioUseType, port.inputType),
            Texts("high", "Gate", "door", "switch"));
  EXPECT_EQ(port.combinationAlarm.eventTypeList, Texts("motion", ""));
  EXPECT_EQ(List(inputs.ports[1].id, inputs.ports[1].combinationAlarm.channel), List(-1, -1));
  SurvivesDamage<CIOInputPorts>(kInputs);
}

TEST(CIOOutputPorts, ReadsEveryPort) {
  const CIOOutputPortNode port = CIOOutputPorts(kOutputs).ports.at(0);

  EXPECT_EQ(port.id, 2);
  EXPECT_TRUE(port.enabled);
  EXPECT_EQ(Texts(port.name, port.ioUseType, port.normalStatus, port.ioType),
            Texts("Siren", "lock", "open", "local"));
  const CIODescriptorNode& host = port.ioDescriptor;
  EXPECT_EQ(Texts(host.proxyProtocol, host.userName, host.addressingFormatType, host.hostName,
                  host.ipAddress, host.ipv6Address),
            Texts("p", "u", "a", "example.com", "192.0.2.1", "2001:db8::1"));
  EXPECT_EQ(List(host.managePortNo, host.innerIOPortID), List(9000, 3));
  EXPECT_EQ(Texts(port.powerOnState.defaultState, port.powerOnState.outputState),
            Texts("low", "pulse"));
  EXPECT_EQ(port.powerOnState.pulseDuration, 50);
  const auto& week = port.schedule.timeBlockList;
  ASSERT_EQ(week.size(), 2U);
  EXPECT_EQ(List(week[0].dayOfWeek, week[1].dayOfWeek), List(6, -1));
  EXPECT_EQ(Texts(week[0].beginTime, week[0].endTime), Texts("08:00", "17:00"));
  EXPECT_EQ(port.schedule.holidayBlockList.at(0).dayOfWeek, 8);
  SurvivesDamage<CIOOutputPorts>(kOutputs);
}

TEST(IOPorts, ReadChildrenOnlyInTheirOrderAndAppend) {
  const CScheduleNode schedule(
      "<Schedule><HolidayBlockList><TimeBlock/></HolidayBlockList>"
      "<TimeBlockList><TimeBlock><dayOfWeek>1</dayOfWeek></TimeBlock></TimeBlockList></Schedule>");
  EXPECT_EQ(schedule.timeBlockList.size(), 1U);
  EXPECT_TRUE(schedule.holidayBlockList.empty());

  const CIODescriptorNode host(
      "<IODescriptor><managePortNo>5</managePortNo><ipv6Address>::1</ipv6Address></IODescriptor>");
  EXPECT_EQ(host.managePortNo, -1);
  EXPECT_EQ(host.ipv6Address, "::1");

  const DeviceIOCapability counts(
      "<IOCap><IOOutputPortNums>4</IOOutputPortNums><IOInputPortNums>8</IOInputPortNums></IOCap>");
  EXPECT_EQ(List(counts.ioInputPortNums, counts.ioOutputPortNums), List(8, 0));

  CIOOutputPorts outputs(kOutputs);
  outputs.Parse("<IOOutputPortList><IOOutputPort><id>9</id></IOOutputPort></IOOutputPortList>");
  ASSERT_EQ(outputs.ports.size(), 2U);
  EXPECT_EQ(List(outputs.ports[0].id, outputs.ports[1].id), List(2, 9));
  EXPECT_TRUE(CIOInputPortNode("<IOInputPort><enabled>1</enabled></IOInputPort>").enabled);
}

TEST(IOPorts, EachNestedRecordReadsItsOwnElementAsADocument) {
  EXPECT_EQ(CIOInputPortNode("<IOInputPort><id>1</id></IOInputPort>").id, 1);
  EXPECT_EQ(CCombinationAlarm("<CombinationAlarm><channel>2</channel></CombinationAlarm>").channel,
            2);
  EXPECT_EQ(CIOOutputPortNode("<IOOutputPort><id>3</id></IOOutputPort>").id, 3);
  EXPECT_EQ(CIODescriptorNode("<IODescriptor><userName>u</userName></IODescriptor>").userName, "u");
  EXPECT_EQ(
      CPowerOnStateNode("<PowerOnState><outputState>o</outputState></PowerOnState>").outputState,
      "o");
  EXPECT_EQ(CTimeBlock("<TimeBlock><dayOfWeek>4</dayOfWeek></TimeBlock>").dayOfWeek, 4);
  EXPECT_EQ(CScheduleNode("<Schedule><TimeBlockList><x/></TimeBlockList></Schedule>")
                .timeBlockList.size(),
            1U);
}

}  // namespace
}  // namespace Orvane
