#include "Orvane/core/XmlNodes.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(FindNode, StopsAtTheFirstMatchAndStaysOnAMiss) {
  const XmlFixture document("<r><a>1</a> <b>2</b><b>3</b></r>");
  xmlNode* cursor = document.First();

  ASSERT_TRUE(FindNode(cursor, "b"));
  EXPECT_EQ(GetNodeInt(cursor), 2);
  ASSERT_TRUE(FindNode(cursor, "b")) << "a cursor on a match does not move";
  EXPECT_EQ(GetNodeInt(cursor), 2);

  xmlNode* const before = cursor;
  EXPECT_FALSE(FindNode(cursor, "a")) << "an element behind the cursor is not seen";
  EXPECT_FALSE(FindNode(cursor, "B"));
  EXPECT_EQ(cursor, before);

  xmlNode* none = nullptr;
  EXPECT_FALSE(FindNode(none, "b"));
}

TEST(NodeReaders, ConvertTheTextAndGiveZeroForNoNode) {
  const struct {
    const char* text;
    bool flag;
    int number;
  } kCases[] = {
      {"true", true, 0},   {"1", true, 1},       {"TRUE", false, 0},
      {"false", false, 0}, {"0", false, 0},      {"", false, 0},
      {" true", false, 0}, {" 12ab", false, 12}, {"-3", false, -3},
  };
  for (const auto& [text, flag, number] : kCases) {
    const XmlFixture element(std::string("<e>") + text + "</e>");
    EXPECT_EQ(GetNodeBool(element.Element()), flag) << '"' << text << '"';
    EXPECT_EQ(GetNodeInt(element.Element()), number) << '"' << text << '"';
    EXPECT_EQ(GetNodeString(element.Element()), text);
  }

  EXPECT_EQ(GetNodeUInt(XmlFixture("<e>-1</e>").Element()), 4294967295U);
  EXPECT_FLOAT_EQ(GetNodeFloat(XmlFixture("<e>2.5</e>").Element()), 2.5F);
  EXPECT_FALSE(GetNodeBool(nullptr));
  EXPECT_EQ(List<long long>(GetNodeInt(nullptr), GetNodeUInt(nullptr)), List(0LL, 0LL));
  EXPECT_EQ(Texts(GetNodeString(nullptr), GetNodeText(nullptr)), Texts("", ""));
}

struct Root {
  void Parse(xmlNode* element) {
    handedRoot = FindNode(element, "r");
    text = GetNodeString(element);
  }
  bool handedRoot = false;
  std::string text;
};

TEST(ParseFromXmlString, HandsTheRootItselfAndLogsNothing) {
  const LogCapture log;
  Root root;

  EXPECT_FALSE(ParseFromXmlString(root, "", "r"));
  EXPECT_FALSE(ParseFromXmlString(root, "<r>", "r"));
  EXPECT_FALSE(ParseFromXmlString(root, "<other/>", "r"));
  EXPECT_EQ(root.text, "");
  EXPECT_TRUE(ParseFromXmlString(root, "<r><a>x</a></r>", "r"));
  EXPECT_TRUE(root.handedRoot);
  EXPECT_EQ(root.text, "x");
  EXPECT_EQ(log.Errors(), Texts());
}

}  // namespace
}  // namespace Orvane
