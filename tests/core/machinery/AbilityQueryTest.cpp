#include "core/AbilityQuery.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AbilityPart, HoldsTheChannelAndThePartThatWereGiven) {
  EXPECT_EQ(request::AbilityPart(1, "A", "").body, R"(<A version="2.0"></A>)");
  EXPECT_EQ(request::AbilityPart(1, "A", "B", -2).body,
            R"(<A version="2.0"><channelNO>-2</channelNO><B/></A>)");
}

TEST(AbilityPart, RefusesAPartThatIsNoName) {
  for (const char* part : {"", "B", "b-1.c"}) {
    EXPECT_FALSE(request::AbilityPart(1, "A", part).refused) << part;
  }
  for (const char* part : {" ", "1b", "B/><C", "B x='1'"}) {
    EXPECT_TRUE(request::AbilityPart(1, "A", part).refused) << part;
  }
}

}  // namespace
}  // namespace Orvane
