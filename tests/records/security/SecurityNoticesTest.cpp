#include "Orvane/records/security/SecurityEmail.h"
#include "Orvane/records/security/UserLoginAbnormalCfg.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(SecurityEmail, ReadsAnAddressForEveryItem) {
  const std::string reply = R"({"statusCode": 1, "SecurityEmail": {
    "SecurityInformation": [{"emailAddress": "guard@example.com"}, {}, null]}})";
  const SecurityEmail email(reply);

  EXPECT_EQ(email.status.statusCode, 1);
  EXPECT_EQ(email.emailAddress, Texts("guard@example.com", "", ""));
  EXPECT_TRUE(email.valid);
  SurvivesDamage<SecurityEmail>(reply);
}

TEST(SecurityEmail, TakesOnlyAWholeNumberAsTheCapability) {
  const std::string reply = R"({"SecurityEmailCap": {"emailAddressNum": 4}})";
  SecurityEmailCapability capability(reply);
  capability.Parse(R"({"SecurityEmailCap": {"emailAddressNum": 2.5}})");

  EXPECT_EQ(capability.emailAddressNum, 4);
  SurvivesDamage<SecurityEmailCapability>(reply);
}

TEST(UserLoginAbnormalCfg, ReadsTheLoginAndWritesOnlyTheSwitchOfItsArgument) {
  const std::string reply = R"({"enabled": true,
    "abnormal": {"loginTime": "03:00", "ipAddress": "192.0.2.9", "failTimes": 5}})";
  const UserLoginAbnormalCfg config(reply);

  EXPECT_EQ(Texts(config.loginTime, config.ipAddress), Texts("03:00", "192.0.2.9"));
  EXPECT_EQ(config.failTimes, 5);
  EXPECT_EQ(UserLoginAbnormalCfg(R"({"abnormal": {}})").failTimes, -1);
  EXPECT_TRUE(SameJson(UserLoginAbnormalCfg().Make(config), R"({"enabled": true})"));
  SurvivesDamage<UserLoginAbnormalCfg>(reply);
}

}  // namespace
}  // namespace Orvane
