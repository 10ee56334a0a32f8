#include "Orvane/records/face/FSByPicSync.h"
#include "Orvane/records/wireless/BssClientInfoList.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

// Honest pages of many nearly empty items are read whole, however little text each item has.

TEST(SparsePages, AreReadWhole) {
  const LogCapture log;
  const FSByPicSyncResult matches(R"({"numOfMatches": 60000, "targets": [)" +
                                  Repeated(R"({"id": 7},)", 59999) + R"({"id": 8}]})");
  ASSERT_EQ(matches.targets.size(), 60000U);
  EXPECT_EQ(matches.targets.back().id, 8);

  BssClientInfoList clients;
  clients.Parse(R"({"BssClientInfo": [{"ssid": "lobby", "terminalInfo": [)" +
                Repeated("{},", 199999) + "{}]}]}");
  ASSERT_EQ(clients.bssClientList.size(), 1U);
  EXPECT_EQ(clients.bssClientList[0].terminalInfo.size(), 200000U);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace Orvane
