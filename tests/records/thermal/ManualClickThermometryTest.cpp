#include "Orvane/records/thermal/ManualClickThermometry.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(ManualClickThermometry, WritesThePointAndReadsOnlyTheStatus) {
  ManualClickThermometry click;
  click.positionX = 0.5F;
  click.positionY = 0.25F;
  const std::string reply =
      R"({"statusCode": 1, "ClickToThermometryRule": {"Point": {"positionX": 1}}})";
  click.Parse(reply);

  EXPECT_EQ(click.status.statusCode, 1);
  EXPECT_TRUE(SameJson(click.Make(), R"({"ClickToThermometryRule": {
    "Point": {"positionX": 0.5, "positionY": 0.25}}})"));
  SurvivesDamage<ManualClickThermometry>(reply);
}

}  // namespace
}  // namespace Orvane
