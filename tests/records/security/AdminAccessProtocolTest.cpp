#include "Orvane/records/security/AdminAccessProtocolXML.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kProtocols[] = R"(<AdminAccessProtocolList>
  <AdminAccessProtocol>
    <enabled>true</enabled><protocol>HTTP</protocol><portNo>8080</portNo>
  </AdminAccessProtocol>
  <AdminAccessProtocol/>
  <AdminAccessProtocol>
    <enabled>1</enabled><protocol>HTTPS</protocol>
    <redirectToHttps>true</redirectToHttps><portNo>8443</portNo>
  </AdminAccessProtocol>
  <AdminAccessProtocol><protocol>http</protocol><portNo>1</portNo></AdminAccessProtocol>
</AdminAccessProtocolList>)";

TEST(AdminAccessProtocol, IsFetchedAndReadPastAnEmptyEntry) {
  AdminAccessProtocolXML access;
  const Operation fetch = Into(access, AdminAccessProtocolXML::GetAdminAccessProtocol);
  const Observed seen = Answered(fetch, kProtocols);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Security/adminAccesses\r\n");
  EXPECT_TRUE(access.present && access.httpEnabled && access.httpsEnabled &&
              access.redirectToHttps);
  EXPECT_EQ(access.httpPort, 8080);
  EXPECT_EQ(access.httpsPort, 8443);
  ExpectGrowth(fetch, {.step = 16384});
  SurvivesDamage<AdminAccessProtocolXML>(kProtocols);
}

TEST(AdminAccessProtocol, AnEntryWithoutAPortOnlySetsEnabled) {
  constexpr char kBare[] = R"(<AdminAccessProtocolList>
    <AdminAccessProtocol><protocol>HTTPS</protocol></AdminAccessProtocol>
  </AdminAccessProtocolList>)";
  EXPECT_FALSE(AdminAccessProtocolXML(kBare).present);
  EXPECT_EQ(AdminAccessProtocolXML(kBare).httpsPort, -1);

  AdminAccessProtocolXML access(kProtocols);
  access.Parse(kBare);
  EXPECT_FALSE(access.httpsEnabled);
  EXPECT_TRUE(access.redirectToHttps);
  EXPECT_EQ(access.httpsPort, 8443);
}

TEST(AdminAccessProtocol, TakesOnlyTheExactNamesInTheirOrder) {
  for (const char* entry :
       {"<enabled>true</enabled><protocol>HTTP </protocol><portNo>80</portNo>",
        "<enabled>true</enabled><protocol>RTSP</protocol><portNo>80</portNo>",
        "<protocol>HTTP</protocol><enabled>true</enabled><portNo>80</portNo>"}) {
    const AdminAccessProtocolXML read(
        std::string("<AdminAccessProtocolList><AdminAccessProtocol>") + entry +
        "</AdminAccessProtocol></AdminAccessProtocolList>");
    EXPECT_FALSE(read.present) << entry;
    EXPECT_FALSE(read.httpEnabled) << entry;
    EXPECT_EQ(read.httpPort, -1) << entry;
  }
}

}  // namespace
}  // namespace Orvane
