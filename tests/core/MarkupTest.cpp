#include "Orvane/core/Markup.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(CMarkupSTL, WalksForwardAndACopyKeepsItsPosition) {
  CMarkupSTL markup("<r xmlns='urn:x'><a k='1&amp;2'>x &lt; y</a>\n<b><c/></b></r>");
  ASSERT_TRUE(markup.Find("r") && markup.Enter());
  CMarkupSTL kept = markup;

  ASSERT_TRUE(markup.Find("b"));
  EXPECT_FALSE(markup.Find("a"));
  EXPECT_EQ(Texts(markup.Text(), markup.SubDocument()), Texts("", "<b>\r\n<c/>\r\n</b>\r\n"));
  EXPECT_TRUE(markup.Leave());
  EXPECT_FALSE(markup.Leave());

  ASSERT_TRUE(kept.Find());
  EXPECT_EQ(Texts(kept.Text(), kept.Attribute("k"), kept.Attribute("none")),
            Texts("x < y", "1&2", ""));
  EXPECT_TRUE(
      kept.Document().starts_with("<r xmlns=\"urn:x\">\r\n<a k=\"1&amp;2\">x &lt; y</a>\r\n"));
}

TEST(CMarkupSTL, BuildsOnADeclaration) {
  CMarkupSTL markup;
  EXPECT_FALSE(markup.Load("<?xml version=\"1.0\"?>\r\n"));
  EXPECT_FALSE(markup.Enter() || markup.Find() || markup.Add("a b"));
  EXPECT_TRUE(markup.Add("r") && markup.Enter() && markup.Add("a", "<\"&>") && markup.Add("b"));

  EXPECT_EQ(markup.Document(),
            "<?xml version=\"1.0\"?>\r\n<r>\r\n<a>&lt;\"&amp;&gt;</a>\r\n<b/>\r\n</r>\r\n");
}

}  // namespace
}  // namespace Orvane
