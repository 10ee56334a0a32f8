#include "Orvane/core/JsonElements.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(JsonElements, AnOptionListIsPresentWithItsKey) {
  constexpr char kOptions[] = R"({"@opt": ["x", true]})";
  EXPECT_EQ(OptJsonElement(kOptions).opt, Texts("x", "true"));
  EXPECT_FALSE(OptJsonElement(R"({"@opt": null})").present);

  const OptJsonElement unsplit(R"({"@opt": "x,y"})");
  EXPECT_TRUE(unsplit.present);
  EXPECT_TRUE(unsplit.opt.empty());
  SurvivesDamage<OptJsonElement>(kOptions);
}

TEST(JsonElements, ARangeKeepsItsBoundsWhenOneIsRefused) {
  constexpr char kRange[] = R"({"@min": 1, "@max": 64, "statusCode": 4})";
  MisinfoMinMaxElement range(kRange);
  EXPECT_EQ(range.status.statusCode, 4);

  range.Parse(R"({"@min": "2", "@max": 3})");
  range.Parse("");
  EXPECT_EQ(List(range.min, range.max, range.status.statusCode), List(1, 64, 0));
  SurvivesDamage<MisinfoMinMaxElement>(kRange);
}

}  // namespace
}  // namespace Orvane
