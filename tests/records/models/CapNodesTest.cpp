#include <cjson/cJSON.h>

#include "Orvane/records/models/CapNodes.h"
#include "support/Testing.h"

namespace Orvane::Ability {
namespace {

/// A document in the node's key order is written back as it was read.
template <class Node>
void ExpectRoundTrip(const std::string& document) {
  const Node node(CJsonFixture(document).Tree());
  EXPECT_TRUE(node.Capable());
  EXPECT_EQ(Printed(node.CJSONPtr()), document);
  SurvivesDamage<Node>(document);
}

TEST(CapNodes, WriteBackWhatTheyRead) {
  ExpectRoundTrip<IntCapNode>(R"({"default":8,"maximum":64,"minimum":1,"type":"integer"})");
  ExpectRoundTrip<NumberCapNode>(R"({"default":1.5,"maximum":9.25,"minimum":0.5,"type":"number"})");
  ExpectRoundTrip<StringCapNode>(R"({"default":3,"maxLength":32,"minLength":1,"type":"string"})");
  ExpectRoundTrip<BoolCapNode>(R"({"default":true,"type":"boolean"})");
  ExpectRoundTrip<EnumIntCapNode>(R"({"default":100,"enum":[10,100]})");
  ExpectRoundTrip<EnumStringCapNode>(R"({"default":"auto","enum":["auto","full"]})");
}

TEST(CapNodes, KeepTheirKeysWhenMovedFrom) {
  IntCapNode first(CJsonFixture(R"({"maximum": 4})").Tree());
  IntCapNode second = std::move(first);
  IntCapNode third;
  third = std::move(second);

  for (const IntCapNode* node : {&first, &second, &third}) {
    EXPECT_TRUE(node->parsedKeys.contains("maximum"));
  }
}

TEST(CapNodes, TakeAnyLetterCaseAndAnyType) {
  IntCapNode node(CJsonFixture(R"({"Default": 3.9, "maximum": 1e12, "minimum": "1"})").Tree());
  node.Parse(CJsonFixture(R"({"type": 5})").Tree());

  EXPECT_EQ(node.defaultValue, 3);
  EXPECT_EQ(node.maximum, 2147483647);
  EXPECT_EQ(node.minimum, 0);
  EXPECT_EQ(node.type, "");
  EXPECT_EQ(node.parsedKeys,
            (std::unordered_set<std::string>{"default", "maximum", "minimum", "type"}));
}

TEST(CapNodes, AnEmptyListIsNotedButNotCapable) {
  EnumIntCapNode node(CJsonFixture(R"({"enum": []})").Tree());
  EXPECT_FALSE(node.Capable());
  EXPECT_TRUE(node.parsedKeys.contains("enum"));

  node.Parse(CJsonFixture(R"({"enum": [3, "x", 5]})").Tree());
  node.Parse(nullptr);
  EXPECT_EQ(node.enumValues, List(3, 0, 5));

  node.Parse(CJsonFixture("{}").Tree());
  EXPECT_TRUE(node.enumValues.empty()) << "every reading empties the lists";
  EXPECT_TRUE(node.Capable());
}

TEST(CapNodes, AFlagSurvivesATreeThatWasNeverPrinted) {
  BoolCapNode written;
  written.defaultValue = true;
  cJSON* tree = written.CJSONPtr();
  EXPECT_TRUE(BoolCapNode(tree).defaultValue);
  cJSON_Delete(tree);
}

TEST(CapNodes, CarryTheClientsNotesThroughAMove) {
  BoolCapNode source;
  source.itemNames = {"type"};
  BoolCapNode target;
  target = std::move(source);
  EXPECT_EQ(target.itemNames, Texts("type"));
}

}  // namespace
}  // namespace Orvane::Ability
