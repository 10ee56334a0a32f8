#include "Orvane/records/network/NimboPhysicalAccess.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(NimboPhysicalAccess, HasNoBodyWithoutAUserToken) {
  EXPECT_EQ(NimboPhysicalAccessUserTokenConfigParam().MakeJsonStr(), "");
  EXPECT_TRUE(SameJson(NimboPhysicalAccessUserTokenConfigParam{"t-1"}.MakeJsonStr(),
                       R"({"userToken": "t-1"})"));
}

TEST(NimboPhysicalAccess, KeepsTheDeviceTokenOverAnEmptyReply) {
  const std::string reply = R"({"userToken": "t-1", "expirationTime": "2031-01-01"})";
  NimboPhysicalAccessDevToken token(reply);
  token.Parse("{}");

  EXPECT_EQ(Texts(token.userToken, token.expirationTime), Texts("t-1", "2031-01-01"));
  SurvivesDamage<NimboPhysicalAccessDevToken>(reply);
}

TEST(NimboPhysicalAccess, TakesTheCodeWheneverItsWrapperIsThere) {
  NimboQRCode code(R"({"NIMBOQRCode": {"QRCode": "q-1"}, "brok)");
  EXPECT_EQ(code.QRCode, "q-1");
  code.Parse(R"({"statusCode": 1})");
  EXPECT_EQ(code.QRCode, "q-1");
  code.Parse(R"({"NIMBOQRCode": {}})");
  EXPECT_EQ(code.QRCode, "");
  SurvivesDamage<NimboQRCode>(R"({"NIMBOQRCode": {"QRCode": "q-1"}})");
}

}  // namespace
}  // namespace Orvane
