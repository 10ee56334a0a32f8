#include "Orvane/records/security/OnlineUserList.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kUsers[] = R"(<OnlineUserList>
  <OnlineUser/>
  <OnlineUser>
    <id>5</id><name>ada</name><type>operator</type><loginTime>08:30</loginTime>
    <clientAddress><ipAddress>192.0.2.9</ipAddress><ipv6Address>2001:db8::9</ipv6Address></clientAddress>
  </OnlineUser>
</OnlineUserList>)";

TEST(OnlineUserList, IsFetchedAndRead) {
  OnlineUserList list;
  const Observed seen = Answered(Into(list, OnlineUserList::GetOnlineUserList), kUsers);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().function, Function::kStandardConfig);
  EXPECT_EQ(seen.Sent().command, 4367U);
  EXPECT_TRUE(list.present);
  ASSERT_EQ(list.users.size(), 2U);
  EXPECT_FALSE(list.users[0].present);
  const OnlineUser& user = list.users[1];
  EXPECT_EQ(Texts(user.id, user.name, user.type, user.loginTime, user.clientAddress.ipAddress,
                  user.clientAddress.ipv6Address),
            Texts("5", "ada", "operator", "08:30", "192.0.2.9", "2001:db8::9"));
  SurvivesDamage<OnlineUserList>(kUsers);
}

TEST(OnlineUserList, RecordsAReplyPastTheLimitAsTheLastError) {
  OnlineUserList list;
  const Observed seen = ExpectGrowth(Into(list, OnlineUserList::GetOnlineUserList),
                                     {.step = 8192, .limit = 81920, .extendedErrors = true});

  EXPECT_EQ(seen.lastError, (Base::Error::ErrorCode{50, 43}));
  EXPECT_EQ(seen.error, kUntouched);
  EXPECT_EQ(seen.errors, Texts());
}

}  // namespace
}  // namespace Orvane
