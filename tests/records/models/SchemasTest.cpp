#include "Orvane/records/models/PortSecuritySchema.h"
#include "Orvane/records/models/SearchSchemas.h"
#include "Orvane/records/models/ZoltCapabilityWrap.h"
#include "RoundTrip.h"

namespace Orvane::Ability {
namespace {

namespace security = NetworkSecurityProtection::PortSecurity;

std::string SearchSchema(const std::string& properties) {
  return R"({"type": "object", "title": "Search", "additionalProperties": true,
    "required": ["searchID", "maxResults"], "properties": {)" +
         properties + "}}";
}

const std::string kPaging = R"(
  "searchID": {"default": "s", "maxLength": 64, "minLength": 1, "type": "string", "title": "Id",
    "description": "Names the search"},
  "searchResultPosition": {"default": 2, "maximum": 999, "minimum": 1, "type": "integer",
    "title": "Start", "description": "First result"},
  "maxResults": {"default": 10, "maximum": 100, "minimum": 5, "type": "integer", "title": "Size",
    "description": "Results per page"})";

TEST(SearchSchemas, DescribeTheNeighbourSearchByTypedNodes) {
  const auto schema = RoundTrip<LLDPMange::SearchLLDPNeighbor::TypeData>(SearchSchema(R"(
    "searchID": {"default": 1, "maximum": 3, "minimum": 2, "type": "string"},
    "searchResultPosition": {"default": 4, "maximum": 6, "minimum": 5, "type": "integer"},
    "maxResults": {"default": 7, "maximum": 9, "minimum": 8, "type": "integer"})"));

  EXPECT_EQ(schema.required, Texts("searchID", "maxResults"));
  EXPECT_EQ(schema.properties.maxResults.maximum, 9);
  EXPECT_TRUE(schema.properties.maxResults.Capable());
  EXPECT_FALSE(schema.properties.Capable());
}

TEST(SearchSchemas, DescribeThePoeAndStatisticsSearches) {
  const auto poe = RoundTrip<POE::SearchPortPoeInfo::TypeData>(SearchSchema(kPaging));
  EXPECT_EQ(poe.properties.maxResults.minimum, 5);
  EXPECT_FALSE(poe.properties.maxResults.Capable());

  const auto statistics =
      RoundTrip<PortMgr::SearchPortStatistics::TypeData>(SearchSchema(kPaging + R"(,
    "portID": {"default": 3, "maximum": 48, "minimum": 1, "type": "integer", "title": "Port"},
    "portName": {"default": "ge", "maxLength": 32, "minLength": 2, "type": "string",
      "title": "Name"})"));
  EXPECT_EQ(statistics.properties.portName.maxLength, 32);
}

TEST(Schemas, ARootIsCapableOnceGivenAnyObject) {
  EXPECT_FALSE(POE::SearchPortPoeInfo::TypeData().Capable());
  EXPECT_TRUE(ModelOf<POE::SearchPortPoeInfo::TypeData>("{}").Capable());
  EXPECT_TRUE(ModelOf<security::TypeData>("{}").Capable());
}

TEST(PortSecuritySchema, IsReadToItsLeaves) {
  const auto schema = RoundTrip<security::TypeData>(R"({
    "type": "object", "title": "Port security", "properties": {
      "enabled": {"default": true, "type": "boolean"},
      "portSecurityType": {"default": "mac", "enum": ["mac", "ip"], "enumDesc": ["By MAC", "By IP"],
        "type": "string", "title": "Kind"},
      "portSecurityList": {"type": "array", "title": "Ports", "minItems": 1, "maxItems": 24,
        "items": {"type": "object", "title": "Port", "properties": {
          "portNo": {"default": 2, "maximum": 48, "minimum": 1, "type": "integer", "title": "No"},
          "portName": {"default": "ge", "maxLength": 32, "minLength": 3, "type": "string",
            "title": "Name"},
          "securityLevel": {"default": "low", "enum": ["low", "high"], "enumDesc": [],
            "type": "string", "title": "Level"},
          "enabled": {"default": true, "type": "boolean"}}}}}})");

  const auto& entry = schema.properties.portSecurityList.items.properties;
  EXPECT_EQ(entry.securityLevel.enumValues, Texts("low", "high"));
  EXPECT_FALSE(entry.portNo.Capable());
  EXPECT_TRUE(entry.enabled.Capable());
  RoundTrip<security::Dependency>(R"({"dependKey": "enabled", "condition": "true"})");
}

const std::string kLists = R"(
  "props": [
    {"identifier": 7}, {"schema": {}},
    {"identifier": "Guard", "schema": {"title": "first", "properties": {}}},
    {"identifier": "Guard", "schema": {"title": "second", "properties": {}}},
    {"identifier": "Plain", "schema": {"title": "plain"}},
    {"identifier": "Bare"}],
  "actions": [{"identifier": "Find", "input": {"schema": {"title": "input", "properties": {}}}}],
  "events": [{"identifier": "Guard", "schema": {"title": "event", "properties": {}}}])";
const std::string kFlat = "{" + kLists + "}";
const std::string kGrouped = R"({"resources": [{}, {"domains": [{"identifier": "Time"}]},
  {"domains": [{"identifier": "Ports",)" +
                             kLists + R"(}, {"identifier": "Ports"}]}]})";

TEST(ZoltCapabilityWraps, FindASchemaInEitherForm) {
  const struct {
    const char* item;
    const char* list;
    const char* section;
    bool found;
    const char* title;
  } cases[] = {
      {"Guard", "props", "", true, "first"},    {"Find", "actions", "input", true, "input"},
      {"Plain", "props", "", true, ""},         {"Bare", "props", "", false, ""},
      {"guard", "props", "", false, ""},        {"", "props", "", false, ""},
      {"Find", "actions", "output", false, ""}, {"Guard", "Props", "", false, ""},
      {"Guard", "events", "", false, ""},
  };
  const CJsonFixture flat(kFlat);
  const CJsonFixture grouped(kGrouped);
  for (const auto& [item, list, section, found, title] : cases) {
    SCOPED_TRACE(testing::Message() << item << " in " << list);
    auto model = std::make_shared<security::TypeData>();
    EXPECT_EQ(CZoltCapabilityWrap(item, list, section, model).Parse(flat.Tree()), found);
    EXPECT_EQ(model->title, title);

    model = std::make_shared<security::TypeData>();
    EXPECT_EQ(CZoltGZipCapabilityWrap("Ports", item, list, section, model).Parse(grouped.Tree()),
              found);
    EXPECT_EQ(model->title, title);
  }
}

TEST(ZoltCapabilityWraps, TellNothingToDoFromAMissingList) {
  const CZoltCapabilityWrap withoutModel("Guard", "props", "", nullptr);
  EXPECT_TRUE(withoutModel.Parse(CJsonFixture(kFlat).Tree()));
  EXPECT_FALSE(withoutModel.Parse(CJsonFixture("{}").Tree()));
  EXPECT_FALSE(withoutModel.Parse(nullptr));

  const auto model = std::make_shared<security::TypeData>();
  const CZoltGZipCapabilityWrap otherDomain("Power", "Guard", "props", "", model);
  EXPECT_TRUE(otherDomain.Parse(CJsonFixture(kGrouped).Tree()));
  EXPECT_TRUE(otherDomain.Parse(CJsonFixture(R"({"resources": []})").Tree()));
  EXPECT_FALSE(otherDomain.Parse(CJsonFixture(kFlat).Tree()));
  EXPECT_FALSE(otherDomain.Parse(nullptr));
  EXPECT_FALSE(model->Capable());

  const CZoltGZipCapabilityWrap action("Ports", "Find", "actions", "input", model);
  SurvivesDamage(kGrouped,
                 [&](const std::string& text) { action.Parse(CJsonFixture(text).Tree()); });
}

}  // namespace
}  // namespace Orvane::Ability
