#include "Orvane/records/network/NetworkInterfaceListCap.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kInterfaces[] = R"(<NetworkInterfaceList>
  <NetworkInterface><id>1</id><Wireless><enabled>1</enabled></Wireless></NetworkInterface>
  <NetworkInterface/>
  <NetworkInterface><Wireless/></NetworkInterface>
</NetworkInterfaceList>)";

TEST(NetworkInterfaceListCap, IsFetchedAndRead) {
  NetworkInterfaceListCap list;
  const Operation fetch = Into(list, NetworkInterfaceListCap::getNetworkInterfaceListAbility);
  EXPECT_EQ(ExpectGrowth(fetch, {.step = 16384, .limit = 1638400}).debugs,
            Texts("[tuv]failure to NetworkInterfaceListCap::getNetworkInterfaceListAbility, userID "
                  "= [user], error code = [43]"));
  const Observed seen = Answered(fetch, kInterfaces);

  EXPECT_TRUE(seen.result);
  EXPECT_TRUE(list.present);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/System/Network/interfaces/capabilities\r\n");
  EXPECT_EQ(seen.Sent().lineLength, 128U);
  ASSERT_EQ(list.interfaces.size(), 2U);
  EXPECT_EQ(list.interfaces[0].id, "1");
  EXPECT_TRUE(list.interfaces[0].wireless.enabled);
  EXPECT_TRUE(list.interfaces[1].present);
  EXPECT_FALSE(list.interfaces[1].wireless.present);
  SurvivesDamage<NetworkInterfaceListCap>(kInterfaces);

  EXPECT_TRUE(
      Answered(fetch, "<NetworkInterfaceList><NetworkInterface/></NetworkInterfaceList>").result);
  EXPECT_FALSE(list.present) << "an interface without children is no interface";
}

TEST(NetworkInterfaceListCap, NamesItsDocumentInTheLog) {
  const LogCapture log;
  NetworkInterfaceListCap list;
  list.Parse("<Other/>");
  list.Parse("<a>");

  ASSERT_EQ(log.Errors().size(), 2U);
  EXPECT_EQ(log.Errors()[0], "The root element is mismatched with the NetworkInterfaceList XML.");
  EXPECT_TRUE(log.Errors()[1].starts_with(
      "Cann't parse the NetworkInterfaceList XML, The error is at line[1]"));
}

}  // namespace
}  // namespace Orvane
