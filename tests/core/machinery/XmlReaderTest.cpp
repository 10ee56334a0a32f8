/*
 * Reads small XML documents through a cursor and through the functions that parse whole texts, and
 * checks the members, the presence flags and the log. Children or Siblings starts a cursor, and
 * each chained call searches from where the last one left it, so the order of the calls matters
 * unless InAnyOrder is set. Tags change how a value is stored and whether it makes its record
 * present. ReadDocument and ReadSilently hand the root to a callback only once the text has parsed
 * and the root is accepted.
 */
#include <new>

#include "core/OptionWords.h"
#include "core/XmlOptions.h"
#include "core/XmlReader.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

/// A record of the kind that is handed its first child.
struct Item {
  // Finding "id" sets `present`, which the field and list rules consult to decide whether the item
  // counts.
  void Parse(xmlNode* first) { xml::Siblings(first, present).Read("id", id); }

  bool present = false;
  int id = 0;
};

std::vector<int> Ids(const std::vector<Item>& items) {
  std::vector<int> ids;
  for (const Item& item : items) ids.push_back(item.id);
  return ids;
}

TEST(XmlCursor, GoesForwardOnlyAndStaysOnAMiss) {
  const XmlFixture document("<r><c>3</c><a>1</a><x/><d>4<!-- -->2</d></r>");
  int a = 0, b = -1, c = -1, d = 0;
  bool hasA = false, hasB = false;
  // Finding "a" moves the cursor past "c", so the later read of "c" misses. The miss on "b" does
  // not move it, so "d" is still found, and its text is joined across the comment to 42. NoteFound
  // tells about the read just before it.
  xml::Children(document.Element())
      .Read("a", a)
      .NoteFound(hasA)
      .Read("b", b)
      .NoteFound(hasB)
      .Read("c", c)
      .Read("d", d);

  EXPECT_EQ(List(a, b, c, d), List(1, -1, -1, 42));
  EXPECT_EQ(List(hasA, hasB), List(true, false));

  xml::Children(document.Element()).InAnyOrder().Read("a", a).Read("c", c);
  EXPECT_EQ(c, 3);
}

TEST(XmlCursor, ReadsFlagsByTheirTags) {
  // What each text does: 1 sets, 0 clears and - keeps the flag.
  constexpr const char* kTexts[] = {"true", "1", "false", "0", "yes", ""};
  constexpr struct {
    xml::FlagTags tags;
    const char* effects;
  } kRules[] = {
      {{}, "110000"},
      {xml::kOnlyTrue, "100000"},
      {xml::kTrueSets, "1-----"},
      {xml::kTrueOrFalse, "1-0---"},
      {xml::kExists, "111111"},
      {xml::kAnyText, "111110"},
      {xml::kNotFalseOrZero, "110010"},
      {xml::kIfNotEmpty, "11000-"},
      {xml::kFirstOption, "11000-"},
  };
  for (const auto& rule : kRules) {
    std::string effects;
    for (const std::string text : kTexts) {
      // The first-option rule reads the "opt" attribute instead of the text. The comma on the end
      // makes each text the first option, which is empty for the last one.
      const XmlFixture document(rule.tags.Has(xml::kFirstOption)
                                    ? "<r><f opt='," + text + ",'/></r>"
                                    : "<r><f>" + text + "</f></r>");
      // The two flags start opposite, so together they show all three effects: setting turns
      // `wasFalse` true, clearing turns `wasTrue` false, and if neither changes the flag was kept.
      // InAnyOrder lets the second read find the same element again.
      bool wasFalse = false, wasTrue = true;
      xml::Children(document.Element())
          .InAnyOrder()
          .Read("f", wasFalse, rule.tags)
          .Read("f", wasTrue, rule.tags);
      effects += wasFalse ? '1' : wasTrue ? '-' : '0';
    }
    EXPECT_EQ(effects, rule.effects) << "tags " << rule.tags.bits;
  }
}

TEST(XmlCursor, AppendedOptionsCountWithoutAKnownWord) {
  const XmlFixture document("<r><bare/><odd opt='up'/><known opt='bothway,up,leftToRight'/></r>");
  std::vector<CrossDirection::Type> directions{CrossDirection::kRightToLeft};
  bool bare = false, odd = false;
  // "odd" has an option, though not a known one, and is reported; "bare" has none and is not.
  // Unknown words are skipped, and the direction already in the list stays in front.
  const auto append = xml::AppendOptions(directions, kCrossDirections);
  xml::Children(document.Element())
      .Visit("bare", append)
      .NoteReported(bare)
      .Visit("odd", append)
      .NoteReported(odd)
      .Visit("known", append);

  EXPECT_FALSE(bare);
  EXPECT_TRUE(odd);
  EXPECT_EQ(directions, List(CrossDirection::kRightToLeft, CrossDirection::kBothWays,
                             CrossDirection::kLeftToRight));
}

TEST(XmlCursor, AFieldMakesItsRecordPresentByItsRule) {
  const XmlFixture document("<r><empty/><range min='1' max='2'/><no>false</no></r>");
  // Each case gets a fresh `present`, since a flag left true by an earlier case would hide a field
  // that does not count.
  const auto counts = [&](auto read) {
    bool present = false;
    read(xml::Siblings(document.First(), present));
    return present;
  };
  int number = 0;
  bool flag = false;
  MinMaxElement range;
  Item item;
  std::vector<int> list;

  // For a number the element itself is enough, even without text; the tags on the next two lines
  // take that away.
  EXPECT_TRUE(counts([&](xml::Cursor c) { c.Read("empty", number); }));
  EXPECT_FALSE(counts([&](xml::Cursor c) { c.Read("empty", number, xml::kIfNotEmpty); }));
  EXPECT_FALSE(counts([&](xml::Cursor c) { c.Read("empty", number, xml::kNotCounted); }));
  EXPECT_FALSE(counts([&](xml::Cursor c) { c.Read("no", flag, xml::kPresentIfTrue); }));
  // A record counts by what it found inside, not by its element. `<empty/>` has no "id", so the
  // item stays absent, unless kPresentOnHit lets the element alone decide.
  EXPECT_FALSE(counts([&](xml::Cursor c) { c.Read("empty", item); }));
  EXPECT_TRUE(counts([&](xml::Cursor c) { c.Read("empty", item, xml::kPresentOnHit); }));
  // Nothing is split out of an empty element, so the list does not count. In the same way an
  // Inside does not count when its inner read misses.
  EXPECT_FALSE(counts([&](xml::Cursor c) { c.Split("empty", list); }));
  EXPECT_FALSE(counts([&](xml::Cursor c) { c.Read("empty", range); }));
  EXPECT_TRUE(counts([&](xml::Cursor c) { c.Read("range", range); }));
  EXPECT_TRUE(counts([&](xml::Cursor c) { c.Attribute("range", "max", number); }));
  EXPECT_FALSE(counts(
      [&](xml::Cursor c) { c.Inside("empty", [&](xml::Cursor in) { in.Read("x", number); }); }));
}

TEST(XmlCursor, ReadsAnEmptyAttributeOnlyWhenTold) {
  const XmlFixture document("<r><list size=''/><list size='12'/><list/></r>");
  const auto read = [&](xml::AttributeTags tags) {
    int size = 9;
    bool present = false;
    xml::Siblings(document.First(), present).Attribute("list", "size", size, tags);
    return std::pair(size, present);
  };
  // The empty size is passed over by default and keeps the 9. With kEvenIfEmpty it is stored as 0
  // and makes the record present.
  EXPECT_EQ(read({}), std::pair(9, false));
  EXPECT_EQ(read(xml::kEvenIfEmpty), std::pair(0, true));

  int size = 9;
  // Each call uses up one "list" element: Skip passes the empty size, and the first Attribute
  // reads the 12.
  xml::Siblings(document.First())
      .Skip("list")
      .Attribute("list", "size", size, xml::kEvenIfEmpty)
      .Attribute("list", "size", size, xml::kEvenIfEmpty);
  EXPECT_EQ(size, 12);  // The last list has no attribute, which keeps the size.

  EXPECT_TRUE(xml::HasAttribute(document.First(), "size"));
  // There are no blanks between the elements, so two steps from the first child reach the third
  // list.
  EXPECT_FALSE(xml::HasAttribute(document.First()->next->next, "size"));
}

TEST(XmlCursor, ReadsListsByTheirTags) {
  const XmlFixture document("<r><i><id>1</id></i><n>7</n><i/><i> </i><i><id>4</id></i></r>");
  const auto read = [&](xml::ListTags tags) {
    std::vector<Item> items;
    int n = 0;
    xml::Siblings(document.First()).Each("i", items, tags).Read("n", n);
    return std::pair(Ids(items), n);
  };

  // Walking the whole list takes the cursor past "n", which then keeps its 0.
  EXPECT_EQ(read({}), std::pair(List(1, 0, 0, 4), 0));
  // `<i> </i>` holds a blank text and so is not childless; only `<i/>` is dropped.
  EXPECT_EQ(read(xml::kSkipChildless), std::pair(List(1, 0, 4), 0));
  // Only the items that found their "id" remain, and the cursor stays where "n" can still be
  // found.
  EXPECT_EQ(read(xml::kSkipAbsent | xml::kKeepCursor), std::pair(List(1, 4), 7));
  EXPECT_EQ(read(xml::kFirstOnly), std::pair(List(1), 7));
  // Parse is handed the `<i>` element itself and looks for "id" among its siblings, where there is
  // none.
  EXPECT_EQ(read(xml::kFirstOnly | xml::kHandElement), std::pair(List(0), 7));
}

TEST(XmlCursor, AListCountsTheItemsThatItHeldBeforeByItsRule) {
  const XmlFixture document("<r><i/><other/></r>");
  const auto counts = [&](xmlNode* first, xml::ListTags tags) {
    // The one item held before is not present itself, yet it is enough to make the record count
    // where the rule lets it.
    std::vector<Item> items(1);
    bool present = false;
    xml::Siblings(first, present).Each("i", items, tags);
    return present;
  };
  // After a walk the items held before count, also when the walk meets none of the list's.
  EXPECT_TRUE(counts(document.First(), xml::kSkipChildless));
  EXPECT_TRUE(counts(document.First()->next, {}));
  EXPECT_FALSE(counts(nullptr, {}));  // Nothing to walk over.
  // With `kOnceFound` only once an element of the list is found.
  EXPECT_TRUE(counts(document.First(), xml::kSkipChildless | xml::kOnceFound));
  EXPECT_FALSE(counts(document.First()->next, xml::kOnceFound));
}

TEST(XmlCursor, ReadsWrappedListsAndWords) {
  const XmlFixture document(
      "<r><l><n>1</n><n>2</n></l><ways opt='rightToLeft,up,bothway'/><way>leftToRight</way></r>");
  const LogCapture log;
  std::vector<int> numbers;
  std::vector<CrossDirection::Type> ways;
  CrossDirection::Type way{};
  // "up" is not in the word table, so it is logged and left out, while the other words keep the
  // order of the document.
  xml::Children(document.Element())
      .EachIn("l", "n", numbers)
      .Options("ways", ways, kCrossDirections)
      .Read("way", way, kCrossDirections);

  EXPECT_EQ(numbers, List(1, 2));
  EXPECT_EQ(ways, List(CrossDirection::kRightToLeft, CrossDirection::kBothWays));
  EXPECT_EQ(way, CrossDirection::kLeftToRight);
  EXPECT_EQ(log.Errors(), Texts("[up] is not exist in 'crossDirection'."));
}

TEST(XmlCursor, MarkupGivesNoTextForAnElementWithChildren) {
  // "kept?" is replaced by an empty text, because "a" holds an element and no text of its own. A
  // CDATA section does count as text.
  std::string nested = "kept?", data;
  // The line break before the XML declaration is accepted here, though XML itself wants the
  // declaration at the very start.
  EXPECT_TRUE(
      xml::ReadMarkup("\r\n<?xml version='1.0'?><r><a><b>x</b></a><c><![CDATA[<y>]]></c></r>", "r",
                      [&](xmlNode* root) { xml::Markup(root).Read("a", nested).Read("c", data); }));
  EXPECT_EQ(Texts(nested, data), Texts("", "<y>"));
}

TEST(XmlCursor, TakesAStandInForAMissingTextOrNumberWhenTold) {
  constexpr const char* kKnown[] = {"a", "b", "n", "list"};
  const struct {
    const char* children;
    const char* read;
  } kCases[] = {
      {"<a>A</a> <bee>B</bee><n>3</n>", "A,B,3"},        // the element after a blank
      {"<a>A</a><b>B</b> <num>7</num>", "A,B,7"},        // also for a number
      {"<bee>B</bee><cee>C</cee><dee>D</dee>", "C,,0"},  // never the node at the cursor itself
      {"<a>A</a><bee>B</bee><n>3</n>", "A,,3"},          // nor a known element
      {"<a>A</a> <list/><x>X</x>", "A,,0"},              // nor one behind a known element
      {"<a>A</a><list/><x>X</x>", "A,,0"},               // nor one behind a known cursor node
      {"<a>A</a><x/>loose<n>3</n>", "A,,3"},             // nor a node that is no element
  };
  for (const auto& [children, read] : kCases) {
    std::string a, b;
    int n = 0;
    // In the first case the cursor rests on the blank after "a", so the missing "b" takes the
    // unknown element behind it, "bee". In the fourth it rests on "bee" itself and the next
    // element is "n", a known name, so `b` stays empty. The fixture is a temporary that lives to
    // the end of this statement, so the whole chain has to stay in it.
    xml::Children(XmlFixture(std::string("<r>") + children + "</r>").Element())
        .WithStandIns(kKnown)
        .Read("a", a)
        .Read("b", b)
        .Read("n", n);
    EXPECT_EQ(a + ',' + b + ',' + std::to_string(n), read) << children;
  }
}

TEST(XmlDocument, LogsWhyNothingWasReadAndPrintsNothing) {
  // The line in a message is that of the declaration refused, which is 2 where a line break comes
  // before it.
  const struct {
    std::string text;
    const char* logStart;
  } kCases[] = {
      {"", nullptr},
      {"<other/>", "The root element is mismatched with the XML."},
      {"<r>\n<a></r>", "Cann't parse the XML, The error is at line[2], the error message is ["},
      {"<?xml version='1.0' encoding='GB2312'?><r>\xff\xff</r>", "Cann't parse the XML"},
      {"<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>",
       "Cann't parse the XML, The error is at line[1], the error message is [the document "
       "declares entities]."},
      {"<!DOCTYPE r [\n<!ENTITY % e SYSTEM 'file:///dev/zero'>%e;]><r/>",
       "Cann't parse the XML, The error is at line[2], the error message is [the document "
       "declares entities]."},
      {"<!DOCTYPE r [<!ATTLIST r a (x|y) 'x'>]><r/>",
       "Cann't parse the XML, The error is at line[1], the error message is [the document "
       "declares default attributes]."},
  };
  for (const auto& [text, logStart] : kCases) {
    SCOPED_TRACE(text);
    const LogCapture log;
    // Catches what the parser might print by itself, past the log.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(xml::ReadSilently(text, "r", [](xmlNode*) {}));
    EXPECT_FALSE(xml::ReadDocument(text, "r", [](xmlNode*) {}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // Both functions read the same text, so a single line shows that ReadSilently logged nothing.
    // An empty text is not logged by either.
    ASSERT_EQ(log.Errors().size(), logStart == nullptr ? 0U : 1U);
    if (logStart == nullptr) continue;
    EXPECT_TRUE(log.Errors()[0].starts_with(logStart)) << log.Errors()[0];
    EXPECT_EQ(log.LastFile(), "XmlReaderTest.cpp");
  }
}

TEST(XmlDocument, LogsComplaintsOfItsOwnInPlaceOfTheUsualOnes) {
  constexpr xml::Complaints kOwn{
      .malformed = "bad at %d: %s", .rootless = "no root", .mismatched = "not mine"};
  const LogCapture log;
  bool read = false;

  EXPECT_FALSE(xml::ReadDocument("", "r", [](xmlNode*) {}, kOwn));
  EXPECT_FALSE(xml::ReadDocument("<other/>", "r", [](xmlNode*) {}, kOwn));
  EXPECT_FALSE(xml::ReadDocument("<r>\n<a></r>", "r", [](xmlNode*) {}, kOwn));
  EXPECT_TRUE(xml::ReadDocument("<r/>", "r", [&](xmlNode*) { read = true; }, kOwn));

  EXPECT_TRUE(read);
  // Three readings failed but only two are logged: an empty text stays silent even with a
  // `rootless` complaint set.
  ASSERT_EQ(log.Errors().size(), 2U);
  EXPECT_EQ(log.Errors()[0], "not mine");
  // The "%d" of the complaint takes the line, here 2, and the "%s" the parser's message.
  EXPECT_TRUE(log.Errors()[1].starts_with("bad at 2: ")) << log.Errors()[1];
  EXPECT_EQ(log.LastFile(), "XmlReaderTest.cpp");
}

TEST(XmlDocument, LogsAReadingThatRanOutOfMemoryOnlyInWordsOfItsOwn) {
  constexpr xml::Complaints kOwn{
      .malformed = "bad", .rootless = "no root", .mismatched = "not mine", .stopped = "ran out"};
  // Acts as a callback that runs out of memory. The exception does not reach the caller, and the
  // reading still returns true because the text had parsed and its root matched.
  const auto runOut = [](xmlNode*) { throw std::bad_alloc(); };
  const LogCapture log;

  constexpr xml::Complaints kWithoutStop{
      .malformed = "bad", .rootless = "no root", .mismatched = "not mine"};
  EXPECT_TRUE(xml::ReadDocument("<r/>", "r", runOut));
  // Giving other complaints is not enough; without `stopped` the reading ends with no log line.
  EXPECT_TRUE(xml::ReadDocument("<r/>", "r", runOut, kWithoutStop));
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_TRUE(xml::ReadDocument("<r/>", "r", runOut, kOwn));
  EXPECT_EQ(log.Errors(), Texts("ran out"));
}

/// `count` copies of a text, each with its own number in place of every "#".
std::string Numbered(const std::string& text, int count) {
  // The numbers keep the names in a list apart, as in a0, a1 and a2. XML forbids an attribute to
  // occur twice in an element, so equal names would be refused for that instead of for their
  // count.
  std::string copies;
  for (int number = 0; number < count; ++number) {
    copies += Base::StringUtil::StringReplace(text, "#", std::to_string(number));
  }
  return copies;
}

TEST(XmlDocument, RefusesWhatWouldTakeQuadraticTimeAndSaysWhy) {
  // The "#" of #IMPLIED stays because it stands outside Numbered. The 10000 names in that case
  // take 58890 bytes, well over the 32768 allowed.
  const struct {
    std::string text;
    const char* reason;
  } kCases[] = {
      {"<r" + Numbered(" a#=''", 10000) + "/>", "an element has over 256 attributes"},
      {"<r" + Numbered(" xmlns:a#='u'", 10000) + "/>", "an element declares over 256 namespaces"},
      {"<r>" + Numbered("<a#/>", 110000) + "</r>", "the document has over 100000 names"},
      {"<!DOCTYPE r [<!ATTLIST r a (z" + Numbered("|a#", 10000) + ") #IMPLIED>]><r/>",
       "the document type declaration is over 32768 bytes long"},
  };
  for (const auto& [text, reason] : kCases) {
    const LogCapture log;
    EXPECT_FALSE(xml::ReadDocument(text, "r", [](xmlNode*) {})) << reason;
    ASSERT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(log.Errors()[0].ends_with(std::string("the error message is [") + reason + "]."))
        << log.Errors()[0];
  }
}

TEST(XmlDocument, ReadsALongTextWhole) {
  // 256 attributes are the most an element may have, so this text lies right at that limit, while
  // its names stay below 100000.
  const std::string text = "<r" + Numbered(" a#=''", 256) + ">" +
                           Numbered("<n xmlns='urn:x'>#\xE2\x82\xAC&amp;\r\n</n>", 20000) + "</r>";
  std::string joined;
  EXPECT_TRUE(xml::ReadSilently(text, "r", [&](xmlNode* root) { joined = GetNodeString(root); }));
  // The parser turns each \r\n into \n and each &amp; into a plain &. The comparison is made
  // inside EXPECT_TRUE, so a failure does not print the two texts, of which the expected one has
  // 188890 bytes.
  EXPECT_TRUE(joined == Numbered("#\xE2\x82\xAC&\n", 20000));
}

TEST(XmlDocument, EndsAtTheFirstZeroByte) {
  // The length of 11 takes in the zero and the junk behind it; without it the string would end at
  // the zero by itself and the test would prove nothing.
  EXPECT_TRUE(xml::ReadDocument(std::string("<any/>\0junk", 11), xml::kAnyRoot, [](xmlNode*) {}));
}

}  // namespace
}  // namespace Orvane
