/*
 * Pins down how JSON is read into members and written out again. A reading goes through a frame,
 * ReadDocument, ReadReply or ReadValue, which hands a Reader to a callback and returns an Outcome.
 * Inside it, guards decide for a key whether its value is stored, skipped or ends the reading. A
 * refused value leaves what was stored before it, so many members start at a telling value such as
 * -1 or 7. The writer tests compare the finished text.
 */
#include <json/value.h>

#include <array>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using json::Outcome;

struct Pair {
  int a = 0;
  int b = 0;
};

// No guard is set here, so a missing key gives 0. A refused "b" ends the chain after "a" was
// stored.
void ReadPair(json::Reader pair, Pair& out) { pair.Read("a", out.a).Read("b", out.b); }

TEST(JsonReader, ReadsAKeyByItsGuard) {
  // What each value does to an int: a digit is stored, - keeps the member and ! ends the reading.
  constexpr const char* kValues[] = {"null", "3",     "3.0", "3.5",
                                     "true", "\"3\"", "[]",  "4294967295"};
  // Under kIfNumber, for example, 3.5 is cut to 3 and a text is skipped, but 4294967295 is a
  // number too large for an int and ends the reading, which gives "-333---!".
  constexpr struct {
    json::Guard guard;
    const char* effects;
  } kRules[] = {
      {{}, "03331!!!"},
      {json::kIfPresent, "-3331!!!"},
      {json::kIfNotEmpty, "-3331!-!"},
      {json::kIfTyped, "-33-----"},
      {json::kIfNumber, "-333---!"},
      {json::kRequired, "!33!!!!!"},
  };
  for (const auto& rule : kRules) {
    std::string effects;
    for (const std::string value : kValues) {
      int member = -1;
      const Outcome outcome = json::ReadDocument(
          "{\"k\": " + value + "}", [&](json::Reader root) { root.Read("k", member, rule.guard); });
      // The stop is tested first, so that a refused value is not taken for a kept one when the
      // member still holds -1.
      effects += outcome == Outcome::kStopped ? "!" : member == -1 ? "-" : std::to_string(member);
    }
    EXPECT_EQ(effects, rule.effects) << "guard " << rule.guard.bits;
  }
}

TEST(JsonReader, ReadsAFloatThroughADoubleOnlyWhenTold) {
  // -(2^62 + 2^38 + 1): straight to a float it rounds away from 0; as a double it loses the 1 and
  // then ties to the even float nearer 0.
  constexpr char kLarge[] = R"({"k": -4611686293305294849, "n": null})";
  const auto read = [&](json::Guard guard) {
    float member = -1;
    json::ReadDocument(kLarge, [&](json::Reader root) {
      // The null under "n" tests the usual guard. kAsDouble alone leaves kIfPresent in force and
      // the number just read stays, while kAlways overrides it and the null is stored as 0.
      root.With(json::kIfPresent).Read("k", member, guard).Read("n", member, guard);
    });
    return member;
  };
  EXPECT_EQ(read({}), -4611686568183201792.0F);
  EXPECT_EQ(read(json::kAsDouble), -4611686018427387904.0F) << "and the usual guard still holds";
  EXPECT_EQ(read(json::kAsDouble | json::kAlways), 0.0F);
}

TEST(JsonReader, AUsualGuardHoldsBelowKeysButNotInNestedRecords) {
  int min = -1, max = -1;
  Pair nested{7, 7}, absent{7, 7};
  json::ReadDocument(R"({"r": {"@max": 9}, "p": {"a": 1}})", [&](json::Reader root) {
    root.With(json::kIfPresent)
        .Range("r", min, max)
        .Read("p", nested, ReadPair)
        .Read("q", absent, ReadPair);
  });
  // kIfPresent reaches below "r", so the missing "@min" leaves -1. ReadPair starts without it, so
  // the missing "b" turns 7 into 0. The missing "q" is skipped as a whole and keeps its 7.
  EXPECT_EQ(List(min, max, nested.a, nested.b, absent.a), List(-1, 9, 1, 0, 7));
}

TEST(JsonReader, NarrowsAFloatFromADoubleWhereTold) {
  // A whole number that a float and a double round apart: read as a float it is
  // -1152921642045800448, as a double narrowed to a float it is -2^60.
  constexpr long long kWhole = -1152921573326323713LL;
  const float asFloat = static_cast<float>(kWhole);
  const float asDouble = static_cast<float>(static_cast<double>(kWhole));
  // If both ways rounded alike, the checks below could not tell which one a read had taken.
  ASSERT_NE(asFloat, asDouble);

  float plain = 0, tagged = 0, below = 0, kept = 7, absent = 7;
  const Outcome outcome = json::ReadDocument(
      R"({"k": -1152921573326323713, "o": {"k": -1152921573326323713}, "s": "5"})",
      [&](json::Reader root) {
        root.Read("k", plain).Read("k", tagged, json::kAsDouble);
        // The tag given to With passes through the key "o" to the read below it, which names no
        // tag itself.
        root.With(json::kIfNumber | json::kAsDouble)["o"].Read("k", below);
        root.With(json::kIfNumber).Read("s", kept, json::kAsDouble);
        root.With(json::kIfPresent).Read("q", absent, json::kAsDouble);
      });
  EXPECT_EQ(outcome, Outcome::kComplete);
  EXPECT_EQ(List(plain, tagged, below), List(asFloat, asDouble, asDouble));
  EXPECT_EQ(List(kept, absent), List(7.F, 7.F)) << "the tag keeps the usual guard";
}

TEST(JsonReader, ATextRefusedAsADoubleEndsTheReading) {
  float guarded = 5;
  const Outcome outcome = json::ReadDocument(R"({"s": "1"})", [&](json::Reader root) {
    // The first read skips its missing key and lets the chain go on. The second has no guard that
    // skips a text, so it stops the reading and 5 stays.
    root.Read("missing", guarded, json::kIfPresent | json::kAsDouble)
        .Read("s", guarded, json::kAsDouble);
  });
  EXPECT_EQ(guarded, 5);
  EXPECT_EQ(outcome, Outcome::kStopped);
}

TEST(JsonReader, ReadsListsByTheirTags) {
  const auto read = [](const std::string& list, json::ListTags tags) {
    std::vector<Pair> pairs;
    const Outcome outcome = json::ReadDocument(
        "{\"l\": " + list + "}", [&](json::Reader root) { root.Each("l", pairs, ReadPair, tags); });
    std::string seen;
    for (const Pair& pair : pairs) seen += std::to_string(pair.a);
    return outcome == Outcome::kComplete ? seen : seen + "!";
  };
  const std::string bad = R"([{"a": 1}, null, {"a": 2, "b": "x"}, {"a": 3}])";
  const std::string object = R"({"x": {"a": 5}})";

  // The null gives a default pair, seen as 0. The third item fails at "b", is dropped and ends the
  // list before the 3.
  EXPECT_EQ(read(bad, {}), "10!");
  // The failed item stays with the 2 it had read before its bad "b", and the list goes on.
  EXPECT_EQ(read(bad, json::kKeepFailed), "1023");
  EXPECT_EQ(read(bad, json::kKeepFailed | json::kSkipNull), "123");
  // An object with members is no list and stops the reading, whereas the empty object and the
  // plain text below pass as empty lists.
  EXPECT_EQ(read(object, {}), "!");
  EXPECT_EQ(read(object, json::kIfArray), "");
  EXPECT_EQ(read(object, json::kByIteration), "5");
  EXPECT_EQ(read("{}", {}), "");
  EXPECT_EQ(read("\"a,b\"", {}), "");
}

TEST(JsonReader, ReadsListsOfScalars) {
  std::vector<std::string> all, typed;
  std::vector<int> picked;
  json::ReadDocument(
      R"({"k": {"@opt": ["x", 2, null]}, "l": [{"id": 4}, {}]})", [&](json::Reader root) {
        root.Options("k", all).Options("k", typed, json::kSkipMistyped).Each("l", "id", picked);
      });
  // Without a tag the 2 is turned into text and the null into an empty text. An item without "id"
  // still adds a 0 to its list.
  EXPECT_EQ(all, Texts("x", "2", ""));
  EXPECT_EQ(typed, Texts("x"));
  EXPECT_EQ(picked, List(4, 0));
}

TEST(JsonReader, AFrameTellsHowFarItCame) {
  const auto frame = [](const std::string& text, json::FrameTags tags = {}) {
    JsonStatus status;
    // The 9 shows what the frame does to the status when it reads none: 0 means reset, 9 means
    // left alone.
    status.statusCode = 9;
    const Outcome outcome =
        json::ReadReply(text, status, [](json::Reader root) { root["k"]; }, tags);
    return std::pair(outcome, status.statusCode);
  };

  EXPECT_EQ(frame(R"({"statusCode": 4})"), std::pair(Outcome::kComplete, 4));
  EXPECT_EQ(frame(""), std::pair(Outcome::kEmpty, 0));
  EXPECT_EQ(frame("", json::kEmptyKeepsStatus), std::pair(Outcome::kEmpty, 9));
  EXPECT_EQ(frame(R"({"statusCode": 4,)"), std::pair(Outcome::kMalformed, 0));
  // The brackets are balanced, but 5000 levels are too deep and count as malformed.
  EXPECT_EQ(frame(std::string(5000, '[') + std::string(5000, ']')),
            std::pair(Outcome::kMalformed, 0));
  EXPECT_EQ(frame("[]").first, Outcome::kStopped);
  EXPECT_EQ(frame("null").first, Outcome::kComplete);
  EXPECT_EQ(frame("null", json::kStopAtNullRoot).first, Outcome::kStopped);
  EXPECT_EQ(frame("{}", json::kStopAtEmptyRoot).first, Outcome::kStopped);
}

TEST(JsonReader, ReadsATextThatBreaksOffOnlyWhereTold) {
  int first = 0;
  const auto read = [&](json::Reader root) { root.Read("first", first); };
  const std::string broken = R"({"first": 4, "sec)";

  json::ReadDocument(broken, read);
  EXPECT_EQ(first, 0);
  // The members ahead of the break are stored, yet the outcome still reports the break.
  EXPECT_EQ(json::ReadDocument(broken, read, json::kEvenIfMalformed), json::Outcome::kMalformed);
  EXPECT_EQ(first, 4);
}

TEST(JsonReader, AListEndsWhereItsRecordsOutgrowTheTextAndSaysSo) {
  using Mebibyte = std::array<char, 1 << 20>;
  const auto itemsRead = [](const std::string& text) {
    std::vector<Mebibyte> list;
    JsonStatus status;
    json::ReadReply(text, status,
                    [&](json::Reader root) { root.Items(list, [](json::Reader, Mebibyte&) {}); });
    return list.size();
  };
  const std::string items = '[' + Repeated("0,", 80) + "0]";
  const LogCapture log;

  // The text has 163 bytes, and the 67114080 in the log is 64 MiB plus 32 times 163, so 64 items
  // of 1 MiB fit. At that rate the 65536 blanks add 2 MiB, which makes room for 66.
  EXPECT_EQ(itemsRead(items), 64U);
  EXPECT_EQ(itemsRead(items + std::string(1 << 16, ' ')), 66U);
  ASSERT_EQ(log.Errors().size(), 2U);
  EXPECT_TRUE(log.Errors()[0].starts_with("The JSON text read by ")) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("TestBody"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find(" over 67114080 bytes"), std::string::npos) << log.Errors()[0];
  // A list within its allowance adds no log line, so the count stays at 2.
  EXPECT_EQ(itemsRead("[0]"), 1U);
  EXPECT_EQ(log.Errors().size(), 2U);
}

TEST(JsonReader, NestedFramesShareOneAllowance) {
  const auto takeHalf = [](json::Reader) { json::Charge(32 << 20); };
  std::vector<Outcome> outcomes;
  json::ReadDocument("0", [&](json::Reader root) {
    // A braced list is evaluated from left to right, so the charges fall in this order: the value
    // and the first document take 32 MiB each, and the third charge exceeds what the outer text
    // allows.
    outcomes = {json::ReadValue(root.Value(), takeHalf), json::ReadDocument("0", takeHalf),
                json::ReadDocument("0", takeHalf)};
  });

  EXPECT_EQ(outcomes, List(Outcome::kComplete, Outcome::kComplete, Outcome::kStopped));
  EXPECT_EQ(json::ReadDocument("0", takeHalf), Outcome::kComplete) << "each text has its own";
}

TEST(JsonWriter, LeavesKeysOutOnlyWhereTold) {
  const std::vector<int> none;
  const std::string text = json::WriteDocument([&](json::Writer root) {
    // WriteUnless compares the value with its last argument, so -1 is left out and 0 is written.
    // The float is printed with the digits of its value as a double, not as 0.1.
    root.Write("big", 4294967295U)
        .Write("real", 0.1F)
        .WriteUnless("unset", -1, -1)
        .WriteUnless("set", 0, -1)
        .WriteUnlessEmpty("empty", "")
        .Each("null", none)
        .Each("omitted", none, json::kOmitEmpty)
        .Each("array", none, json::kEmptyAsArray)
        .Each("wrapped", "id", List(1, 2));
  });
  EXPECT_TRUE(SameJson(text, R"({"big": 4294967295, "real": 0.10000000149011612, "set": 0,
    "null": null, "array": [], "wrapped": [{"id": 1}, {"id": 2}]})"));
}

TEST(JsonWriter, PassesBytesUnchangedInTheStyledLayout) {
  // "b" is written first but printed second, because the keys come out sorted. The lone byte E9 is
  // not valid UTF-8 and still passes; only the quote is escaped.
  EXPECT_EQ(json::WriteDocument(
                [](json::Writer root) { root.Write("b", "\xE9\"\xC3\xA9").Write("a", true); }),
            "{\n\t\"a\" : true,\n\t\"b\" : \"\xE9\\\"\xC3\xA9\"\n}\n");
}

}  // namespace
}  // namespace Orvane
