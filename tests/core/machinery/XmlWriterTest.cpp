#include "core/XmlWriter.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(XmlLines, EscapesEveryValueAndClosesWhatIsOpen) {
  EXPECT_EQ(
      xml::Lines(xml::kLf)
          .Open("r", xml::kVersion)
          .Leaf("a", "<&&>")
          .LeafUnlessEmpty("b", "")
          .Leaf("c", true)
          .Open("d")
          .Text("\"'")
          .Finish(),
      "<r version=\"2.0\">\n<a>&lt;&amp;&amp;&gt;</a>\n<c>1</c>\n<d>\n&quot;&apos;\n</d>\n</r>");
}

TEST(XmlTree, EscapesEveryValueOnce) {
  EXPECT_EQ(xml::Tree("r")
                .Attribute("k", "a&b")
                .Open("in")
                .Leaf("a", "a&b &amp;")
                .Close()
                .Leaf("e", "")
                .Finish("2"),
            R"(<?xml version="1.0" encoding="UTF-8"?>
<r k="a&amp;b" version="2">
  <in>
    <a>a&amp;b &amp;amp;</a>
  </in>
  <e/>
</r>
)");
}

TEST(XmlName, AdmitsNothingThatCouldChangeATag) {
  EXPECT_TRUE(xml::IsName("Entry_1.a-b"));
  for (const std::string& text :
       Texts("", "1a", "a b", " a", "a/><b", "a\xff", std::string("a\0>", 3))) {
    EXPECT_FALSE(xml::IsName(text)) << text;
  }
}

TEST(Scalars, AreWrittenAndClampedSafely) {
  EXPECT_EQ(Texts(FixedText(-0.25), FixedText(INFINITY)), Texts("-0.250000", "0.000000"));
  EXPECT_EQ(FixedText(-1e308).size(), 317U);
  EXPECT_EQ(List(ClampToInt(-3.9), ClampToInt(1e30), ClampToInt(-(1LL << 40)), ClampToInt(NAN)),
            List(-3, 2147483647, -2147483647 - 1, 0));
}

}  // namespace
}  // namespace Orvane
