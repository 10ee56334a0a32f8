#include <limits>
#include <utility>

#include "Orvane/records/search/HumanPicCheck.h"
#include "Orvane/records/search/HumanRecognitionSearch.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kPage[] = R"({"taskID": "t-1", "totalMatches": 30, "targetInfo": [{
  "monitorPointIndexCode": "m-1", "monitorPointName": "hall", "captureTime": "08:00",
  "gender": "male", "glass": "dark", "ageGroup": "old", "ride": "yes", "bag": "small",
  "things": "box", "hat": "cap", "jacketType": "long", "trousersType": "short",
  "jacketColor": "red", "trousersColor": "blue", "hairStyle": "curly", "mask": "no",
  "cyclingType": "bike", "cyclingPersonNumber": 2, "similarity": 0.5,
  "targetRect": {"x": 1, "y": 2, "width": 3, "height": 4}, "picUrl": "/whole", "subPicUrl": "/part"
}]})";

TEST(HumanRecognitionSearch, WritesItsRequests) {
  HumanRecognitionSearch search;
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.choiceChannel = {"1", "2"};
  search.similarity = 85;
  search.modelData = "model";
  search.maxResults = 10;
  search.taskID = "t-1";

  EXPECT_TRUE(SameJson(HumanRecognitionSearch().CreatJsonParser(search), R"({"startTime": "08:00",
    "endTime": "09:00", "choiceChannel": [{"channelID": "1"}, {"channelID": "2"}],
    "similarity": 0.85, "modelData": "model", "maxResults": 10, "taskID": "t-1"})"));
  EXPECT_TRUE(SameJson(HumanSearchResultCondition().CreatJsonParser({false, "t-1", 20, 10}),
                       R"({"taskID": "t-1", "searchResultPosition": 20, "maxResults": 10})"));
}

TEST(HumanRecognitionSearch, SendsWholePercentAsAFraction) {
  const std::pair<float, std::string> cases[] = {
      {85.9F, "0.85"}, {5, "0.05"},
      {100.5F, "1.0"}, {101, "0.0"},
      {-0.5F, "0.0"},  {-3, "0.0"},
      {1e30F, "0.0"},  {std::numeric_limits<float>::quiet_NaN(), "0.0"}};
  const std::string otherKeys = R"({"startTime": "", "endTime": "", "choiceChannel": null,
    "modelData": "", "maxResults": 0, "similarity": )";

  for (const auto& [percent, fraction] : cases) {
    HumanRecognitionSearch search;
    search.similarity = percent;
    EXPECT_TRUE(SameJson(search.CreatJsonParser(search), otherKeys + fraction + "}")) << percent;
  }
}

TEST(HumanRecognitionSearch, ReadsTasksAndTheirProgress) {
  constexpr char kReply[] = R"({"taskID": "t-1", "progress": 40,
    "TaskInfo": [{"taskID": "t-2"}, {"taskID": "t-3"}]})";
  const HumanRecognitionSearchTaskID task(kReply);
  const HumanRecognitionSearchTaskIDs tasks(kReply);
  const HumanRecognitionSearchProgress progress(kReply);

  EXPECT_TRUE(task.parsed && tasks.parsed && progress.parsed);
  EXPECT_EQ(task.taskID, "t-1");
  EXPECT_EQ(tasks.taskIDs, Texts("t-2", "t-3"));
  EXPECT_EQ(progress.progress, 40);
  EXPECT_FALSE(HumanRecognitionSearchProgress(R"({"progress": "40"})").parsed);
  SurvivesDamage<HumanRecognitionSearchTaskID>(kReply);
  SurvivesDamage<HumanRecognitionSearchTaskIDs>(kReply);
  SurvivesDamage<HumanRecognitionSearchProgress>(kReply);
}

TEST(HumanSearchResult, ReadsAPage) {
  const HumanSearchResult page(kPage);
  const HumanTargetInfo& man = page.targetInfo.at(0);

  EXPECT_TRUE(page.parsed);
  EXPECT_EQ(page.taskID, "t-1");
  EXPECT_EQ(page.totalMatches, 30);
  EXPECT_EQ(Texts(man.monitorPointIndexCode, man.monitorPointName, man.captureTime, man.picUrl,
                  man.subPicUrl),
            Texts("m-1", "hall", "08:00", "/whole", "/part"));
  EXPECT_EQ(Texts(man.gender, man.glass, man.ageGroup, man.ride, man.bag, man.things, man.hat),
            Texts("male", "dark", "old", "yes", "small", "box", "cap"));
  EXPECT_EQ(Texts(man.jacketType, man.trousersType, man.jacketColor, man.trousersColor,
                  man.hairStyle, man.mask, man.cyclingType, man.cyclingPersonNumber),
            Texts("long", "short", "red", "blue", "curly", "no", "bike", "2"));
  EXPECT_EQ(List(man.similarity, man.targetRect.height), List(0.5F, 4.0F));
  SurvivesDamage<HumanSearchResult>(kPage);
}

TEST(HumanSearchResult, ABadMatchEndsThePageButDoesNotThrowOnItsOwn) {
  const std::string bad =
      R"({"gender": "male", "targetRect": {"x": "left", "y": 2}, "picUrl": "/a"})";
  const HumanSearchResult page(R"({"targetInfo": [null, [], )" + bad + ", {}]}");
  EXPECT_EQ(page.targetInfo.size(), 2U);
  EXPECT_FALSE(page.parsed);

  HumanTargetInfo target(JsonFixture(bad).Value());
  target.Parse(JsonFixture("{}").Value());
  EXPECT_EQ(Texts(target.gender, target.picUrl), Texts("male", ""));
  EXPECT_EQ(target.targetRect.y, 2);
}

TEST(HumanSearchResult, AListOfEmptyMatchesEndsWithinWhatTheTextMayTake) {
  const std::string reply = R"({"targetInfo": [)" + Repeated("{},", 400000) + "{}]}";
  const HumanSearchResult page(reply);

  EXPECT_GT(page.targetInfo.size(), 100000U);
  EXPECT_LE(page.targetInfo.size() * sizeof(HumanTargetInfo), (64U << 20) + 32 * reply.size());
  EXPECT_FALSE(page.parsed);
}

TEST(HumanPicCheck, SendsAPictureAndReadsRectangles) {
  constexpr char kReply[] = R"({"Rect": [{"height": 4}, {"x": 1}]})";
  HumanPicCheck check(kReply);
  check.picData = "picture";

  EXPECT_TRUE(SameJson(HumanPicCheck().CreatJsonParser(check), R"({"picData": "picture"})"));
  EXPECT_TRUE(check.parsed);
  EXPECT_EQ(List(check.rects.at(0).height, check.rects.at(1).x), List(4.0F, 1.0F));
  EXPECT_FALSE(HumanPicCheck(R"({"Rect": [{"width": "3"}]})").parsed);
  SurvivesDamage<HumanPicCheck>(kReply);
}

TEST(HumanPicModel, SendsARectangleAndReadsItsModel) {
  constexpr char kReply[] = R"({"confidence": 80, "modelData": "model"})";
  HumanPicModel model(kReply);
  model.rect = {0.5, 0.25, 0.125, 0};

  EXPECT_TRUE(SameJson(HumanPicModel().CreatJsonParser(model),
                       R"({"Rect": {"height": 0.5, "width": 0.25, "x": 0.125, "y": 0.0}})"));
  EXPECT_TRUE(model.parsed);
  EXPECT_EQ(model.confidence, 80);
  EXPECT_EQ(model.modelData, "model");
  SurvivesDamage<HumanPicModel>(kReply);
}

}  // namespace
}  // namespace Orvane
