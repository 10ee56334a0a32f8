/*
 * Checks the JSON replies that describe algorithm models, and the compact label texts inside their
 * descriptions. The GetAIOPAlgorithmModel constructor reads a model list, ParseAlgorithm a package
 * list, and ParseDescription a description document that fills the caller's vector. The label
 * tests go through ParseDescription and compare the result flattened to one string by Tables.
 */
#include "Orvane/records/ai/AIOPAlgorithmModelRule.h"
#include "Orvane/records/ai/GetAIOPAlgorithmModel.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

std::vector<std::string> ModelIds(const std::vector<AIOPDescription>& descriptions) {
  std::vector<std::string> ids;
  for (const AIOPDescription& description : descriptions) ids.push_back(description.modelId);
  return ids;
}

TEST(GetAIOPAlgorithmModel, ReadsModelsWithTheDescriptionsOfThreePlaces) {
  constexpr char kReply[] = R"({"statusCode": 1, "AlgorithmModels": [{
    "MPID": "p", "MPName": "n", "status": 2, "engine": [3, 4],
    "description": [{"modelId": "a", "type": 1, "highResolution": 5, "labels": ["x y 1 0 z"]}],
    "algSortingParams": {
      "descripSet": [{"trainDesc": {"description": [{"modelId": "b"}]}}],
      "nodeInfos": [{"modelDescription": {"description": [{"modelId": "c", "type": 2}]}}]},
    "algorithm": [{"algorithmID": "old"},
                  {"targetType": "6", "analysisSourceType": "video", "algorithmID": "g"}]}],
    "coordinationModels": [{"MPID": "cp", "MPName": "cn", "MPVersion": "v", "applicationMode": 7,
      "modelAssociation": {"performanceMPID": "fast", "superPrecisionMPID": "exact"}}, {}]})";
  const GetAIOPAlgorithmModel models(kReply);

  EXPECT_EQ(models.jsonStatus.statusCode, 1);
  const AIOPAlgorithmModel& model = models.algorithmModels.at(0);
  EXPECT_EQ(Texts(model.MPID, model.MPName, model.targetType, model.analysisSourceType,
                  model.algorithmID),
            Texts("p", "n", "6", "video", "g"));
  EXPECT_EQ(model.engine, List(3, 4));
  // Descriptions from the model, its descripSet and its nodeInfos are appended to one list in that
  // order.
  ASSERT_EQ(ModelIds(model.description), Texts("a", "b", "c"));
  // The category takes in all three places: type 1 from the first and type 2 from the last
  // together give 0, whereas type 1 alone gives 1.
  EXPECT_EQ(List(model.status, model.description[0].highResolution, model.modelCategory),
            List(2, 5, 0));
  EXPECT_TRUE(model.hasAlgSortingParams);
  const AIOPCoordinationModel& pair = models.coordinationModels.at(0);
  EXPECT_EQ(
      Texts(pair.MPID, pair.MPName, pair.MPVersion, pair.performanceMPID, pair.superPrecisionMPID),
      Texts("cp", "cn", "v", "fast", "exact"));
  EXPECT_EQ(List(pair.applicationMode, models.coordinationModels.at(1).applicationMode),
            List(7, -1));
  SurvivesDamage<GetAIOPAlgorithmModel>(kReply);
}

TEST(GetAIOPAlgorithmModel, EachDescriptionTypeOutranksThoseBefore) {
  // Types are added one at a time, so a row's category belongs to its type together with those of
  // the rows above. Type 5 gives 10, adding 2 gives 2, and adding 1 to both gives 0.
  const std::pair<int, int> categories[] = {{5, 10},  {2, 2},  {1, 0},  {4, 3},  {9, 4}, {12, 5},
                                            {21, 11}, {25, 6}, {17, 8}, {20, 9}, {14, 7}};
  const auto categoryOf = [](const std::string& descriptions) {
    return GetAIOPAlgorithmModel(R"({"AlgorithmModels": [{"description": [)" + descriptions +
                                 "]}]}")
        .algorithmModels.at(0)
        .modelCategory;
  };
  std::string descriptions = "{}";
  for (const auto& [type, category] : categories) {
    descriptions += R"(, {"type": )" + std::to_string(type) + '}';
    EXPECT_EQ(categoryOf(descriptions), category) << type;
  }
  EXPECT_EQ(List(categoryOf(""), categoryOf(R"({"type": 1})"), categoryOf(R"({"type": 3})"),
                 categoryOf(R"({"type": 11})"), categoryOf(R"({"type": 13})")),
            List(10, 1, 3, 5, 7));
}

TEST(GetAIOPAlgorithmModel, KeepsOnlyThePackagesOfTheOpenPlatform) {
  // Target type 6 counts as text or as a number, but 06 does not. The list in name does no harm
  // because that package is skipped, while the list in descriptionURL ends the reading, so the
  // valid package after it is not added either.
  constexpr char kReply[] = R"({"packages": [{"targetType": "06", "name": []}, {},
    {"algorithmID": "g", "targetType": 6, "packageType": "p", "versions": "v",
     "analysisSourceType": "video", "descriptionURL": "/d", "name": "n"},
    {"targetType": "6", "descriptionURL": []}, {"targetType": "6"}]})";
  GetAIOPAlgorithmModel models;
  models.ParseAlgorithm(kReply);

  ASSERT_EQ(models.algorithmModels.size(), 1U);
  const AIOPAlgorithmModel& model = models.algorithmModels[0];
  EXPECT_EQ(Texts(model.algorithmID, model.targetType, model.packageType, model.versions,
                  model.analysisSourceType, model.descriptionURL, model.name),
            Texts("g", "6", "p", "v", "video", "/d", "n"));
  SurvivesDamage(kReply, [&](const std::string& text) { models.ParseAlgorithm(text); });
}

std::vector<AIOPDescription> Descriptions(const std::string& text) {
  std::vector<AIOPDescription> descriptions;
  GetAIOPAlgorithmModel().ParseDescription(text, descriptions);
  return descriptions;
}

TEST(GetAIOPAlgorithmModel, ReadsADescriptionDocument) {
  constexpr char kReply[] = R"({"description": [{"modelId": "a"}], "nodeInfos": [
    {"modelDescription": {"description": {"not": "a list"}}},
    {"modelDescription": {"description": [{"modelId": "b"}]}}]})";

  EXPECT_EQ(ModelIds(Descriptions(kReply)), Texts("a", "b"));
  SurvivesDamage(kReply, Descriptions);
}

/// The tables that the labels give, as "titles / attributes", after a star if they are nested.
std::string Tables(const std::string& labels) {
  // The labels go in unescaped, so a case can close the quote and start another label of the same
  // description.
  const auto descriptions = Descriptions(R"({"description": [{"labels": [")" + labels + "\"]}]}");
  if (descriptions.empty()) return "refused";
  std::string text = descriptions[0].nestedLabels ? "* " : "";
  for (const auto& [name, title] : descriptions[0].labelTitles) text += name + '=' + title + ' ';
  text += '/';
  for (const auto& [name, values] : descriptions[0].labelAttributes) {
    text += ' ' + name + '{';
    for (const auto& [key, value] : values) text += key + '=' + value + ';';
    text += '}';
  }
  return text;
}

TEST(ModelLabel, ReadsPairsAndTrees) {
  // A flat label is a name, a title, a count and then pairs of value and text; a last item without
  // a partner gets an empty key. In a tree, a number followed by another number is a child count,
  // and a number followed by a name starts an entry. So 0 red 2 0 dark 1 light gives the leaves 0
  // 0 and 0 1 with the texts red dark and red light. A repeated flat name keeps its first title,
  // and a tree drops the flat labels before it.
  const std::pair<const char*, const char*> cases[] = {
      {"", "= /"},
      {"plate", "=plate /"},
      {"  a b", "a=b /"},
      {"a  b d", "a= /"},
      {"a b d ", "a=b / a{}"},
      {"a b 00", "a=b / a{00=b;}"},
      {"a b 3", "a=b / a{=3;}"},
      {"a b 99999999999 0 no  1 yes odd", "a=b / a{=odd;0=no;1=yes;}"},
      {"a b 1 0 7", "a=b / a{0=7;}"},
      {R"(a b 1 0 x", "a c 1 0 y)", "a=b / a{0=x;}"},
      {"k v 2 x  y", "* k=v / 2{2=x;}"},
      {"k v 2 0 red 2 0 dark 1 light 1 blue",
       "* k=v / 0 0{0 0=red dark;} 0 1{0 1=red light;} 1{1=blue;}"},
      {"k v 2 0 a 1 b 2 0 x 1 y", "* k=v / 0{0=a;} 1 0{1 0=b x;} 1 1{1 1=b y;}"},
      {"k v 1 0 a 1 1 b 1 2 c 7 d", "* k=v / 0 1 2{0 1 2=a b c;} 7{7=d;}"},
      {R"(a b 1 0 x", "k v 1 0 a 1 0 b", "c d)", "* c=d k=v / 0 0{0 0=a b;}"},
  };
  for (const auto& [labels, tables] : cases) EXPECT_EQ(Tables(labels), tables) << labels;
}

TEST(ModelLabel, KeepsTheLastItemOfATreeThatEndsEarly) {
  // The counts promise more entries than follow, and what was read is kept. In the last line no
  // child of a can be read, so a becomes a leaf itself.
  EXPECT_EQ(Tables("k v 3 0 a 1 0 x 1 b"), "* k=v / 0 0{0 0=a x;} 1{1=b;}");
  EXPECT_EQ(Tables("k v 3 0 a 5 0 x"), "* k=v / 0 0{0 0=a x;}");
  EXPECT_EQ(Tables("k v 3 0 a 5 0 1"), "* k=v / 0{0=a;}");
}

TEST(ModelLabel, RefusesHugeCountsAndEndlessNesting) {
  EXPECT_EQ(Tables("k v" + Repeated(" 1", 200000)), "refused");
  EXPECT_EQ(Tables("k v 99999999999"), "refused");
  EXPECT_EQ(Tables("k v 2 99999999999 0 a"), "refused");
}

TEST(ModelLabel, RefusesALongNameAboveManyLeaves) {
  // Each leaf repeats the names above it, so the result grows as name length times leaves: 200
  // times 2000 is 400,000 characters, but 50,000 times 2000 is 100 million, from a far shorter
  // text.
  const auto tree = [](std::size_t nameSize) {
    return "k v 1 0 " + std::string(nameSize, 'n') + " 2000" + Repeated(" 0 a", 2000);
  };

  EXPECT_NE(Tables(tree(200)), "refused");
  EXPECT_EQ(Tables(tree(50000)), "refused");
}

TEST(ModelLabel, ReadsManyGroupsUnderOneLongCountInLinearTime) {
  // The count is a million zeros and a one. Scanning it again for each of the 100,000 groups would
  // take about 10^11 steps, which would show as a test that hardly ends, since no time is checked.
  const std::string count = std::string(1000000, '0') + '1';

  EXPECT_EQ(Tables("k v 1 " + count + Repeated(" 1 a", 100000)), "* k=v /");
}

TEST(AIOPAlgorithmModelRule, KeepsItsTypeWhenTheReplyHasNone) {
  constexpr char kReply[] = R"({"AIAlgInfo": {"modelType": "detection"}})";
  AIOPAlgorithmModelRule rule(kReply);
  // The second reply lacks modelType, so the text read by the constructor stays while the status
  // is replaced.
  rule.Parse(R"({"statusCode": 4, "AIAlgInfo": {}})");

  EXPECT_EQ(rule.modelType, "detection");
  EXPECT_EQ(rule.jsonStatus.statusCode, 4);
  SurvivesDamage<AIOPAlgorithmModelRule>(kReply);
}

TEST(ChannelSupportAIOP, ListsTheChannelsOfTheFirstVideoEvent) {
  // The event type is matched with its case, so aiop_video is passed over. The entry without a
  // channelID adds nothing, and channel 3 belongs to a second match that is not read.
  constexpr char kReply[] = R"({"EventTypeNameDic": [null,
    {"eventType": "aiop_video", "AIAdditionalDescribeList": [{"channelID": 9}]},
    {"eventType": "AIOP_Video",
     "AIAdditionalDescribeList": [{"channelID": 1}, {}, {"channelID": 2}]},
    {"eventType": "AIOP_Video", "AIAdditionalDescribeList": [{"channelID": 3}]}]})";

  EXPECT_EQ(ChannelSupportAIOP(kReply).channelID, List(1, 2));
  SurvivesDamage<ChannelSupportAIOP>(kReply);
}

}  // namespace
}  // namespace Orvane
