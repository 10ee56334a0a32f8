#include <sstream>

#include "Orvane/core/Text.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

template <class T>
void ExpectLikeAStream(const char* text) {
  T expected = 0;
  std::istringstream(text) >> expected;
  EXPECT_EQ(StringTo<T>(text), expected) << '"' << text << "\" as " << typeid(T).name();
}

TEST(StringTo, ConvertsNumbersLikeAStream) {
  for (const char* text : {"",
                           " ",
                           "x",
                           "7",
                           " \t\n42abc",
                           "+5",
                           "-1",
                           "+-1",
                           "--1",
                           "- 1",
                           "007",
                           "0x1F",
                           "1,5",
                           "2147483647",
                           "2147483648",
                           "-2147483648",
                           "-2147483649",
                           "4294967295",
                           "4294967296",
                           "-4294967295",
                           "-4294967296",
                           "9223372036854775808",
                           "-99999999999999999999",
                           "1.5",
                           "-.5",
                           "5.",
                           ".",
                           "1e3",
                           "1E+3x",
                           "1e",
                           "1e+",
                           "1e3e",
                           "1e39",
                           "-1e999",
                           "1e-999",
                           "0.0001e60",
                           "inf",
                           "nan"}) {
    ExpectLikeAStream<int>(text);
    ExpectLikeAStream<unsigned int>(text);
    ExpectLikeAStream<long long>(text);
    ExpectLikeAStream<float>(text);
    ExpectLikeAStream<double>(text);
  }
}

TEST(ToString, WritesNumbersLikeAStream) {
  EXPECT_EQ(
      Texts(ToString(true), ToString(-7), ToString(0.1F), ToString(1234567.0F), ToString(1e-5F)),
      Texts("1", "-7", "0.1", "1.23457e+06", "1e-05"));
}

TEST(SplitByComma, ReplacesTheListAndDropsEmptyPieces) {
  std::vector<std::string> texts = {"old"};
  std::vector<bool> flags;
  SplitByComma(texts, ",a,, b,");
  SplitByComma(flags, "true,false,1,0,TRUE");

  EXPECT_EQ(texts, Texts("a", " b"));
  EXPECT_EQ(flags, List(true, false, true, false, false));
}

}  // namespace
}  // namespace Orvane
