#include "Orvane/records/device/RealTimeTime.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

std::string Document(const std::string& root, const std::string& lines) {
  return '<' + root + ' ' + RealTimeTimeCfg::GetVersion() + ">\n" + lines + "</" + root + '>';
}

TEST(RealTimeTimeCfg, IsReadAndWrittenWithOrWithoutALocalTime) {
  for (const std::string localTime : {"<localTime>08:00</localTime>\n", ""}) {
    const std::string text =
        Document("Time", "<timeMode>NTP</timeMode>\n" + localTime + "<timeZone>CET-1</timeZone>\n");
    const RealTimeTimeCfg clock(text);
    EXPECT_EQ(Texts(clock.timeMode, clock.timeZone), Texts("NTP", "CET-1"));
    EXPECT_EQ(RealTimeTimeCfg::StructToXML(clock), text);
    SurvivesDamage<RealTimeTimeCfg>(text);
  }
}

std::string Server(const std::string& format) {
  return "<NTPServer><id>1</id><addressingFormatType>" + format + R"(</addressingFormatType>
    <ipAddress>192.0.2.1</ipAddress><ipv6Address>2001:db8::1</ipv6Address>
    <hostName>time.example.com</hostName><portNo>123</portNo>
    <synchronizeInterval>60</synchronizeInterval></NTPServer>)";
}

TEST(RealTimeNTPServer, HasOneAddressOfTheChosenKind) {
  const struct {
    std::string format;
    bool useIpv4;
    std::string address;
  } cases[] = {
      {"ipaddress", true, "<ipAddress>192.0.2.1</ipAddress>"},
      {"ipaddress", false, "<ipv6Address>2001:db8::1</ipv6Address>"},
      {"hostname", true, "<hostName>time.example.com</hostName>"},
      {"IPAddress", true, "<hostName></hostName>"},
  };
  for (const auto& [format, useIpv4, address] : cases) {
    RealTimeNTPServer server(Server(format));
    server.useIpv4 = useIpv4;
    EXPECT_EQ(server.ipAddress.empty(), format != "ipaddress");
    EXPECT_EQ(
        RealTimeNTPServer::StructToXML(server),
        Document("NTPServer",
                 "<id>-1</id>\n<addressingFormatType>" + format + "</addressingFormatType>\n" +
                     address +
                     "\n<portNo>123</portNo>\n<synchronizeInterval>60</synchronizeInterval>\n"));
  }
  SurvivesDamage<RealTimeNTPServer>(Server("ipaddress"));
}

TEST(RealTimeNTPTest, WritesTheRequestAndReadsTheResult) {
  constexpr char kResult[] = R"(<NTPTestResult>
    <errorCode>3</errorCode><errorDescription>no answer</errorDescription></NTPTestResult>)";
  RealTimeNTPTest test;
  test.addressingFormatType = "ipaddress";
  test.ipAddress = "192.0.2.1";
  test.Parse(kResult);

  EXPECT_EQ(test.errorCode, 3U);
  EXPECT_EQ(test.errorDescription, "no answer");
  EXPECT_EQ(
      RealTimeNTPTest::StructToXML(test),
      Document("NTPTestDescription",
               "<addressingFormatType>ipaddress</addressingFormatType>\n<ipAddress>192.0.2.1</"
               "ipAddress>\n<portNo>0</portNo>\n"));
  SurvivesDamage<RealTimeNTPTest>(kResult);
}

}  // namespace
}  // namespace Orvane
