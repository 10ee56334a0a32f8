#include "Orvane/core/Errors.h"
#include "Orvane/records/device/SerialAbility.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

template <class Enum>
std::vector<int> Numbers(const std::vector<Enum>& values) {
  std::vector<int> numbers;
  for (const Enum value : values) numbers.push_back(static_cast<int>(value));
  return numbers;
}

Operation FetchSerial(SerialAbility& out, const char* part) {
  return [&out, part](unsigned int& error, int userId) {
    return SerialAbility().GetSerialAbility(out, error, userId, part);
  };
}

constexpr char kSerialAbility[] = R"(<SerialAbility>
  <RS232>
    <RS232Num>3</RS232Num>
    <RS232Entry/>
    <RS232Entry>
      <baudRate opt="50,75,110,150,300,600,1200,2400"/>
      <dataBit opt="5,6"/>
      <stopBit opt="1"/>
      <parity opt="even"/>
      <flowcontrol opt="soft,hard"/>
      <workMode opt="narrowBand,console,transparentChan"/>
    </RS232Entry>
  </RS232>
  <RS485>
    <RS485Num>12</RS485Num>
    <RS485Entry/>
    <RS485Entry>
      <baudRate opt="4800,9600,19200,38400,57600,76800,115.2k,115200"/>
      <dataBit opt="7,8"/>
      <stopBit opt="2"/>
      <parity opt="none,odd"/>
      <flowcontrol opt="none"/>
      <decoderAddress min="1" max="19"/>
      <duplex opt="fullDuplex,halfDuplex"/>
      <workMode opt="transparent,inquestSensor"/>
      <mode opt="readerMode,stairsControl,QRCodeReader,disabled"/>
      <outputDataType opt="cardNo,employeeNo"/>
      <stairsOutputDataType opt="cardNo,floorNumber"/>
      <address min="1" max="25"/>
    </RS485Entry>
  </RS485>
</SerialAbility>)";

TEST(SerialAbility, IsFetchedAndRead) {
  SerialAbility read;
  const Observed seen = Answered(FetchSerial(read, "RS485"), kSerialAbility);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().command, 17U);
  EXPECT_EQ(seen.Sent().body, R"(<SerialAbility version="2.0"><RS485/></SerialAbility>)");
  EXPECT_TRUE(read.present);
  EXPECT_EQ(read.rs232.rs232Num, 3U);
  ASSERT_EQ(read.rs232.rs232Entry.size(), 1U);
  EXPECT_EQ(Numbers(read.rs232.rs232Entry[0].baudRate), List(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(Numbers(read.rs232.rs232Entry[0].dataBit), List(0, 1));
  EXPECT_EQ(Numbers(read.rs232.rs232Entry[0].stopBit), List(0));
  EXPECT_EQ(Numbers(read.rs232.rs232Entry[0].parity), List(2));
  EXPECT_EQ(Numbers(read.rs232.rs232Entry[0].flowcontrol), List(1, 2));
  EXPECT_EQ(Numbers(read.rs232.rs232Entry[0].workMode), List(0, 1, 2));
  EXPECT_EQ(read.rs485.rs485Num, 12U);
  ASSERT_EQ(read.rs485.rs485Entry.size(), 1U);
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].baudRate), List(8, 9, 10, 11, 12, 13, 14, 14));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].dataBit), List(2, 3));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].stopBit), List(1));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].parity), List(0, 1));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].flowcontrol), List(0));
  EXPECT_EQ(read.rs485.rs485Entry[0].decoderAddress, Range(1, 19));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].duplex), List(1, 0));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].workMode), List(2, 3));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].mode), List(0, 4, 6, 255));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].outputDataType), List(1, 2));
  EXPECT_EQ(Numbers(read.rs485.rs485Entry[0].stairsOutputDataType), List(2, 1));
  EXPECT_EQ(read.rs485.rs485Entry[0].address, Range(1, 25));
  SurvivesDamage<SerialAbility>(kSerialAbility);
}

TEST(SerialAbility, AsksForOneElementOrForAll) {
  SerialAbility read;
  const auto ask = [&](const char* part) { return Answered(FetchSerial(read, part), ""); };

  EXPECT_EQ(ask(R"(RS485 id="2")").Sent().body,
            R"(<SerialAbility version="2.0"><RS485 id="2"/></SerialAbility>)");
  EXPECT_EQ(ask("").Sent().body, R"(<SerialAbility version="2.0"></SerialAbility>)");
  EXPECT_EQ(ask("RS485/><RS232").error, kErrorInvalidArgument);
}

TEST(SerialAbility, ReportsAReplyPastTheLimit) {
  SerialAbility read;
  const Observed seen =
      ExpectGrowth(FetchSerial(read, ""), {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(
      seen.debugs,
      Texts(
          "[kvd]failure to CCapabilityApp::GetSerialAbility, userID = [user], error code = [43]"));
  EXPECT_EQ(
      seen.errors,
      Texts(
          "[KVD]Failure to CCapabilityApp::GetSerialAbility, userID = [user], error code = [43]"));
}

TEST(SerialAbility, LogsUnknownWordsAndStillCountsTheirElement) {
  const LogCapture log;
  const RS485Entry entry(
      XmlFixture(R"(<e><parity opt="None"/><outputDataType opt="pin"/></e>)").First());

  EXPECT_TRUE(entry.present);
  EXPECT_TRUE(entry.parity.empty());
  EXPECT_EQ(log.Errors(), Texts("[None] is not exist in 'ParityType'.",
                                "[pin] is not exist in 'OutputDataType'."));
  EXPECT_EQ(log.LastFunction(), "Orvane::RS485Entry::Parse");
}

}  // namespace
}  // namespace Orvane
