#include "Orvane/records/search/AsynSearchByText.h"
#include "Orvane/records/search/VroSeekTerms.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kMatches[] = R"({"statusCode": 1, "taskID": "t-1", "runStatus": "done",
  "numOfMatches": 2, "totalMatches": 9, "progress": 100, "matchResults": [
    {"id": 7, "image": {"filePathType": "URL", "filePath": "/p"}, "time": "08:00",
     "similarity": 0.5, "channelID": 3, "recordID": 4, "targetType": "human",
     "targetRect": {"x": 1, "y": 2, "width": 3, "height": 4},
     "targetCenterPoint": {"positionX": 5, "positionY": 6}},
    null, {"image": {"filePath": 404}}, {"id": 10}]})";

TEST(AsynSearchByText, StartsATask) {
  AsynSearchByTextTask task;
  EXPECT_TRUE(
      SameJson(task.Make(), R"({"startTime": "", "endTime": "", "text": "", "similarity": 0.0})"));

  task = {"t-1", "08:00", "09:00", {1}, {"s-1"}, {"c-1"}, {2}, "a red van", 0.5, "up", "down"};
  EXPECT_TRUE(SameJson(task.Make(), R"({"taskID": "t-1", "startTime": "08:00", "endTime": "09:00",
    "channelList": [1], "streamIDList": ["s-1"], "cameraIndexCodeList": ["c-1"],
    "recordIDList": [2], "text": "a red van", "similarity": 0.5, "timeSortType": "up",
    "similaritySortType": "down"})"));
}

TEST(AsynSearchByText, AsksForAPage) {
  TextSearchCondition page;
  EXPECT_TRUE(
      SameJson(page.Make(),
               R"({"taskID": "", "searchResultPosition": 1, "maxResults": 0, "similarity": 0.0})"));

  page = {"t-1", 20, "u-1", 10, {3}};
  EXPECT_TRUE(SameJson(page.Make(), R"({"taskID": "t-1", "searchResultPosition": 20,
    "searchResultUUID": "u-1", "maxResults": 10, "channelList": [3], "similarity": 0.0})"));
}

TEST(AsynSearchByText, ReadsAPageUpToABadMatch) {
  const TextSearchResult page(kMatches);

  EXPECT_EQ(Texts(page.taskID, page.runStatus), Texts("t-1", "done"));
  EXPECT_EQ(List(page.status.statusCode, page.numOfMatches, page.totalMatches), List(1, 2, 9));
  ASSERT_EQ(page.matchResults.size(), 2U);
  const struSearchTargets& match = page.matchResults[0];
  EXPECT_EQ(List(match.id, match.channelID, match.recordID), List(7, 3, 4));
  EXPECT_EQ(Texts(match.filePathType, match.filePath, match.time, match.targetType),
            Texts("URL", "/p", "08:00", "human"));
  EXPECT_EQ(List(match.similarity, match.targetRect.x, match.targetRect.y, match.targetRect.width,
                 match.targetRect.height, match.targetCenterPoint.positionX,
                 match.targetCenterPoint.positionY),
            List(0.5F, 1.F, 2.F, 3.F, 4.F, 5.F, 6.F));
  SurvivesDamage<TextSearchResult>(kMatches);
}

TEST(AsynSearchByText, NarrowsCoordinatesFromDoubles) {
  // -(2^60 + 2^36 + 1) is -2^60 once it went through a double, and -(2^60 + 2^37) as a float.
  const TextSearchResult page(R"({"progress": 100, "matchResults": [{
    "similarity": -1152921573326323713, "targetRect": {"x": -1152921573326323713},
    "targetCenterPoint": {"positionY": -1152921573326323713}}]})");
  const struSearchTargets& match = page.matchResults.at(0);
  EXPECT_EQ(List(match.targetRect.x, match.targetCenterPoint.positionY, match.similarity),
            List(-0x1p60F, -0x1p60F, -0x1.000002p60F));
}

TEST(AsynSearchByText, ReadsMatchesOnlyOnceFinished) {
  TextSearchResult page(R"({"progress": 50, "matchResults": [{}]})");
  page.Parse(R"({"progress": 100, "taskID": 5, "matchResults": [{}]})");
  EXPECT_TRUE(page.matchResults.empty());

  page.Parse(R"({"matchResults": [{}]})");
  EXPECT_EQ(page.matchResults.size(), 1U) << "the progress of the earlier reply still holds";
}

TEST(AsynSearchByText, ADeletionKeepsErrorCodesThatFollowAMissingText) {
  const std::string reply = R"({"statusCode": 4, "errorCode": 5, "errorMsg": "busy",
    "MErrCode": "0x1", "MErrDevSelfEx": "0x2"})";
  DeleteAsynSearchByTextTask deletion(reply);
  EXPECT_EQ(List(deletion.statusCode, deletion.errorCode, deletion.status.errorCode),
            List(4, 5, 5));

  deletion.Parse(R"({"MErrDevSelfEx": "0x3"})");
  EXPECT_EQ(Texts(deletion.errorMsg, deletion.MErrCode, deletion.MErrDevSelfEx),
            Texts("busy", "0x1", "0x3"));
  EXPECT_EQ(deletion.errorCode, 0);

  deletion.taskID = "t-1";
  EXPECT_TRUE(SameJson(deletion.Make(), R"({"taskID": "t-1"})"));
  SurvivesDamage<DeleteAsynSearchByTextTask>(reply);
}

TEST(VroSeekTerms, WritesItsRequests) {
  EXPECT_TRUE(SameJson(VroSeekTargetListCondition{"human", "en"}.Make(),
                       R"({"type": "human", "language": "en"})"));
  EXPECT_TRUE(SameJson(GenerateVroSeekTextCondition().Make(), R"({"type": "", "language": ""})"));

  const GenerateVroSeekTextCondition chosen{"human", {{3, {1, 2}}, {4}}, "en"};
  EXPECT_TRUE(SameJson(chosen.Make(), R"({"type": "human", "language": "en",
    "terms": [{"key": 3, "value": [{"key": 1}, {"key": 2}]}, {"key": 4}]})"));
}

TEST(VroSeekTerms, ABadValueDropsItsGroupAndEndsTheList) {
  const std::string reply = R"({"termList": [
    {"type": "human", "terms": [
      {"key": 3, "property": "coat", "value": [{"key": 1, "value": "red"}]}]},
    {"terms": [{"value": [{"key": "one"}]}]}, {"type": "vehicle"}]})";
  VroSeekTargetListResult list;
  list.Parse(reply);

  ASSERT_EQ(list.termList.size(), 1U);
  const VroSeekTerm& term = list.termList[0].terms.at(0);
  EXPECT_EQ(Texts(list.termList[0].type, term.property, term.value.at(0).value),
            Texts("human", "coat", "red"));
  EXPECT_EQ(List(term.key, term.value.at(0).key), List(3, 1));
  SurvivesDamage<VroSeekTargetListResult>(reply);
}

TEST(VroSeekTerms, AnElementOnItsOwnKeepsWhatItReadAndDoesNotThrow) {
  const JsonFixture element(R"({"type": "human", "terms": [5], "key": 3, "value": [5]})");
  VroSeekType type;
  VroSeekTerm term;
  VroSeekProperty property;
  type.Parse(element.Value());
  term.Parse(element.Value());
  property.Parse(element.Value());

  EXPECT_EQ(type.type, "human");
  EXPECT_EQ(List(term.key, property.key), List(3, 3));
}

TEST(VroSeekTerms, ReadsGeneratedAndExampleTexts) {
  const std::string reply = R"({"text": "a red coat",
    "examplesList": [{"example": "a van"}, {}, {"example": "a dog"}]})";
  GenerateVroSeekTextResult generated;
  generated.Parse(reply);
  generated.Parse("{}");
  VroSeekExampleList examples;
  examples.Parse(reply);

  EXPECT_EQ(generated.text, "a red coat");
  EXPECT_EQ(examples.examplesList, Texts("a van", "a dog"));
  SurvivesDamage<GenerateVroSeekTextResult>(reply);
  SurvivesDamage<VroSeekExampleList>(reply);
}

}  // namespace
}  // namespace Orvane
