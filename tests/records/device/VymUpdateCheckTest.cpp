#include "Orvane/records/device/VymUpdateCheck.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kReply[] =
    R"({"data": {"productAddress": "example.com/app", "picUrl": "example.com/app.png"}})";

TEST(VymUpdateCheck, IsOverwrittenOnlyByData) {
  VymUpdateCheck check(kReply);
  for (const char* text :
       {"", "null", "{}", R"({"data": "x"})", R"({"data": {"productAddress": {}}})"}) {
    check.Parse(text);
    EXPECT_EQ(Texts(check.productAddress, check.picUrl),
              Texts("example.com/app", "example.com/app.png"))
        << text;
  }

  check.Parse(R"({"data": {"productAddress": 7}})");
  EXPECT_EQ(Texts(check.productAddress, check.picUrl), Texts("7", ""));
  SurvivesDamage<VymUpdateCheck>(kReply);
}

}  // namespace
}  // namespace Orvane
