#include <limits>

#include "Orvane/records/search/SafetyHelmetSearch.h"
#include "Orvane/records/search/TakingElevatorSearch.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

constexpr char kHelmets[] = R"({"statusCode": 1, "SearchResult": {
  "responseStatusStrg": "MORE", "numOfMatches": 2, "totalMatches": 9, "targets": [
    {"time": "08:00", "channel": 3, "backgroundImageURL": "/scene", "imageName": "gate",
     "status": "bare", "Target": {
       "Rect": [{"targetID": 4, "height": 20.9, "width": 10.2, "x": 5.5, "y": -1.7}],
       "face": [{"FDID": "lib", "FPID": "pic", "name": "Ada", "certificateType": "pass",
                 "certificateNumber": "X1", "caputureFacePicURL": "/new", "libFacePicURL": "/old"}]}},
    {"status": 7, "Target": {"Rect": [{"height": 1e300, "width": -1e12}]}},
    {"Target": {"face": [5]}}, {}]}})";

TEST(SafetyHelmetSearch, ReadsAPageUpToABadTarget) {
  const SafetyHelmetResult page(kHelmets);

  EXPECT_EQ(page.status.statusCode, 1);
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(page.numOfMatches, 2);
  EXPECT_EQ(page.totalMatches, 9);
  ASSERT_EQ(page.targets.size(), 2U);
  const SafetyHelmetData& target = page.targets[0];
  EXPECT_EQ(target.time, "08:00");
  EXPECT_EQ(target.channel, 3);
  EXPECT_EQ(target.backgroundImageURL, "/scene");
  EXPECT_EQ(target.imageName, "gate");
  EXPECT_EQ(target.status, "bare");
  const SafetyHelmetRect& rect = target.Rect.at(0);
  EXPECT_EQ(List(rect.targetID, rect.height, rect.width, rect.x, rect.y), List(4, 20, 10, 5, -1));
  const SafetyHelmetFace& face = target.face.at(0);
  EXPECT_EQ(face.FDID, "lib");
  EXPECT_EQ(face.FPID, "pic");
  EXPECT_EQ(face.name, "Ada");
  EXPECT_EQ(face.certificateType, "pass");
  EXPECT_EQ(face.certificateNumber, "X1");
  EXPECT_EQ(face.caputureFacePicURL, "/new");
  EXPECT_EQ(face.libFacePicURL, "/old");
  EXPECT_EQ(page.targets[1].status, "") << "only a text counts";
  EXPECT_EQ(page.targets[1].Rect.at(0).height, std::numeric_limits<int>::max());
  EXPECT_EQ(page.targets[1].Rect.at(0).width, std::numeric_limits<int>::min());
  SurvivesDamage<SafetyHelmetResult>(kHelmets);
}

TEST(SafetyHelmetSearch, SendsConditionsOnlyWhenExtended) {
  HatSearchParam search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.startTime = "08:00";
  search.endTime = "09:00";
  const std::string always = R"({"SearchDescription": {
    "searchID": "s-1", "searchResultPosition": 20, "maxResults": 10,
    "timeSpanList": [{"startTime": "08:00", "endTime": "09:00"}])";
  const auto sends = [&](const std::string& conditions) {
    return SameJson(HatSearchParam().CreateJsonParser(search), always + conditions + "}}");
  };

  search.extendedConditions = true;
  EXPECT_TRUE(sends(R"(, "faceContrastResult": "all", "channelID": null)"));
  search.name = "Ada";
  EXPECT_TRUE(sends(R"(, "faceContrastResult": "success", "name": "Ada", "channelID": null)"));
  search.name.clear();
  search.FDLibList = {"a", "b"};
  const std::string libraries =
      R"(, "FDLibList": [{"FDLib": {"FDID": "a"}}, {"FDLib": {"FDID": "b"}}])";
  EXPECT_TRUE(sends(libraries + R"(, "faceContrastResult": "success", "channelID": null)"));
  search.faceContrastResult = "failed";
  search.status = "bare";
  search.maxResultNumber = 50;
  search.channelID = {1, 3};
  EXPECT_TRUE(sends(libraries + R"(, "faceContrastResult": "failed", "status": "bare",
    "maxResultNumber": 50, "channelID": [1, 3])"));
  search.extendedConditions = false;
  EXPECT_TRUE(sends(""));
}

TEST(TakingElevatorSearch, WritesItsArgument) {
  TakingElevatorSearchParam search;
  search.maxResultNumber = 0;
  search.channelID = {1, 3};

  EXPECT_TRUE(
      SameJson(TakingElevatorSearchParam().CreateJsonParser(search), R"({"SearchDescription": {
    "searchID": "", "searchResultPosition": 0, "maxResults": 0, "maxResultNumber": 0,
    "timeSpanList": [{"startTime": "", "endTime": ""}], "channelID": [1, 3]}})"));
}

TEST(TakingElevatorSearch, ReadsAPageUpToABadEntry) {
  constexpr char kPage[] = R"({"statusCode": 1, "SearchResult": {"ResultList": [
    {"time": "08:00", "channelID": 2, "imageURL": "/lift"}, {"channelID": "3"}, {}]}})";
  const TakingElevatorResult page(kPage);

  EXPECT_EQ(page.status.statusCode, 1);
  EXPECT_EQ(page.totalMatches, 0);
  EXPECT_EQ(TakingElevatorResult("not JSON").totalMatches, 100);
  ASSERT_EQ(page.ResultList.size(), 1U);
  EXPECT_EQ(page.ResultList[0].time, "08:00");
  EXPECT_EQ(page.ResultList[0].channelID, 2);
  EXPECT_EQ(page.ResultList[0].imageURL, "/lift");
  SurvivesDamage<TakingElevatorResult>(kPage);
}

}  // namespace
}  // namespace Orvane
