#include "Orvane/records/face/ManualFaceSnapCfg.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ManualFaceSnapCfg, IsReadAndWrittenInsideItsWrapper) {
  const std::string reply = R"({"statusCode": 1, "ManualFaceSnap": {"enabled": true}})";
  ManualFaceSnapCfg config(reply);

  EXPECT_EQ(config.status.statusCode, 1);
  EXPECT_TRUE(SameJson(config.Make(), R"({"ManualFaceSnap": {"enabled": true}})"));
  config.Parse(R"({"enabled": true})");
  EXPECT_FALSE(config.enabled);
  SurvivesDamage<ManualFaceSnapCfg>(reply);
}

}  // namespace
}  // namespace Orvane
