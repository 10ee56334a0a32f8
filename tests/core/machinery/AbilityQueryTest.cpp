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

TEST(AbilityElement, TakesANameWithAttributesOrNothing) {
  const request::Call named = request::AbilityElement(17, "R", R"(Port id="1>0")");
  const request::Call whole = request::AbilityElement(17, "R", "");

  EXPECT_FALSE(named.refused);
  EXPECT_EQ(named.body, R"(<R version="2.0"><Port id="1>0"/></R>)");
  EXPECT_FALSE(whole.refused);
  EXPECT_EQ(whole.body, R"(<R version="2.0"></R>)");
}

TEST(AbilityElement, RefusesWhatWouldChangeTheRequest) {
  using namespace std::string_literals;
  for (const std::string& text :
       {"a/><b"s, "a>text"s, "a/>"s, "!-- x --><a"s, "1a"s, "a id=1"s, " "s, "a/>\0"s}) {
    EXPECT_TRUE(request::AbilityElement(17, "R", text).refused) << text;
  }
}

}  // namespace
}  // namespace Orvane
