#include "Orvane/records/search/CityManagementSearch.h"
#include "Orvane/records/search/DeeplyThinkBehaviorSearch.h"
#include "Orvane/records/search/EventPlaybackSearch.h"
#include "Orvane/records/search/EventSearchAsync.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

const std::string kCounts =
    R"("responseStatusStrg": "MORE", "numOfMatches": 2, "totalMatches": 9, )";

template <class Page>
void ExpectTheCounts(const Page& page) {
  EXPECT_EQ(page.responseStatusStrg, "MORE");
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches), List(2, 9));
}

template <class Box>
std::vector<float> Numbers(const Box& box) {
  return {box.height, box.width, box.x, box.y};
}

TEST(DeeplyThinkBehaviorSearch, WritesItsArgument) {
  DeeplyThinkBehaviorDescription search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.maxResults = 10;
  search.eventTypes = {"crowd", "fall"};
  search.taskID = "t-1";
  search.ruleID = "r-1";
  search.startTime = "08:00";
  search.endTime = "09:00";

  EXPECT_TRUE(SameJson(DeeplyThinkBehaviorDescription().CreatJsonParser(search), R"({
    "searchID": "s-1", "searchResultPosition": 20, "maxResults": 10,
    "eventTypes": ["crowd", "fall"], "taskID": "t-1", "ruleID": "r-1", "startTime": "08:00",
    "endTime": "09:00", "dataSource": ""})"));
}

TEST(DeeplyThinkBehaviorSearch, SkipsMistypedValuesAndCrowdsWithoutASource) {
  const std::string reply = "{" + kCounts + R"("analysisResult": [
    {"eventType": "crowdSituationAnalysis"},
    {"bkImage": "/p", "customName": "mine", "dataSource": "live", "dateTime": "08:00",
     "timeStamp": "17", "densityLevel": 1, "detectionTarget": "human",
     "eventType": "crowdSituationAnalysis", "framesPeopleCountingNum": 2, "monitorPointID": "m-1",
     "monitorPointName": "hall", "personCount": 3.0, "ruleCustomName": "door", "ruleID": "r-1",
     "taskID": "t-1", "taskName": "watch", "channelID": 4},
    {"personCount": "5", "ruleID": 6}]})";
  const DeeplyThinkBehaviorSearch page(reply);

  ExpectTheCounts(page);
  ASSERT_EQ(page.analysisResult.size(), 2U);
  const AnalysisResult& found = page.analysisResult[0];
  EXPECT_EQ(
      Texts(found.bkImage, found.customName, found.dataSource, found.dateTime, found.timeStamp,
            found.detectionTarget, found.monitorPointID, found.monitorPointName,
            found.ruleCustomName, found.ruleID, found.taskID, found.taskName),
      Texts("/p", "mine", "live", "08:00", "17", "human", "m-1", "hall", "door", "r-1", "t-1",
            "watch"));
  EXPECT_EQ(
      List(found.densityLevel, found.framesPeopleCountingNum, found.personCount, found.channelID),
      List(1, 2, 3, 4));
  EXPECT_EQ(page.analysisResult[1].personCount, 0);
  EXPECT_EQ(page.analysisResult[1].ruleID, "");
  EXPECT_EQ(DeeplyThinkBehaviorSearch(R"({"numOfMatches": "2", "totalMatches": 9})").totalMatches,
            9);
  SurvivesDamage<DeeplyThinkBehaviorSearch>(reply);
}

TEST(DeeplyThinkBehaviorSearch, AListOfEmptyResultsEndsWithinWhatTheTextMayTake) {
  const std::string reply = R"({"analysisResult": [)" + Repeated("{},", 400000) + "{}]}";
  const DeeplyThinkBehaviorSearch page(reply);

  EXPECT_GT(page.analysisResult.size(), 100000U);
  EXPECT_LE(page.analysisResult.size() * sizeof(AnalysisResult), (64U << 20) + 32 * reply.size());
}

TEST(EventPlaybackSearch, TheEventTypePicksTheSubCondition) {
  EventPlaybackSearchDescription search;
  search.searchID = "s-1";
  search.searchResultPosition = 20;
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.channels = {1};
  search.triggerChannels = {2};
  search.subEventType = "sub";
  search.caseSensitive = true;
  search.combinateMode = "or";
  search.keyword = {"milk"};
  search.occurrences = 3;
  search.orderNo = "o-1";
  search.preScan = 4;
  search.postScan = 5;
  const std::string common = R"({"EventSearchDescription": {"searchID": "s-1",
    "searchResultPosition": 20, "maxResults": -1, "type": "all", "quickSearch": true,
    "timeSpanList": [{"startTime": "08:00", "endTime": "09:00"}], "channels": [1],
    "triggerChannels": [2], "eventType": ")";
  const std::pair<const char*, const char*> kCases[] = {
      {"audioAnalysis", R"(, "audioAnalysis": {"targetType": "sub"})"},
      {"behavior", R"(, "behavior": {"behaviorEventType": "sub"})"},
      {"cityManagement", R"(, "cityManagement": {"subEventType": "sub"})"},
      {"alarmResult", R"(, "alarmResultAuxEventType": "sub")"},
      {"posAlarm", R"(, "posAlarm": {"caseSensitive": true, "combinateMode": "or",
        "keyword": ["milk"]})"},
      {"HFPD", R"(, "HFPDSearch": {"conditionType": "greaterThanOrEqual", "occurrences": 3})"},
      {"scannerInfo", R"(, "scannerInfo": {"orderNo": "o-1", "preScan": 4, "postScan": 5})"},
      {"Behavior", ""},
  };
  for (const auto& [eventType, condition] : kCases) {
    search.eventType = eventType;
    EXPECT_TRUE(SameJson(search.Make(), common + eventType + '"' + condition + "}}"));
  }

  search.subEventType.clear();
  search.orderNo.clear();
  for (const char* eventType : {"behavior", "alarmResult", "scannerInfo"}) {
    search.eventType = eventType;
    EXPECT_TRUE(SameJson(search.Make(), common + eventType + "\"}}"));
  }
}

TEST(EventPlaybackSearch, LeavesOutEmptyLists) {
  EventPlaybackSearchDescription search;
  search.eventType = "posAlarm";

  EXPECT_TRUE(SameJson(search.Make(), R"({"EventSearchDescription": {"searchID": "",
    "searchResultPosition": -1, "maxResults": -1, "type": "all", "quickSearch": true,
    "timeSpanList": [{"startTime": "", "endTime": ""}], "eventType": "posAlarm",
    "posAlarm": {"caseSensitive": false, "combinateMode": ""}}})"));
}

TEST(EventPlaybackSearch, ReadsEventsFromAnArrayOrAnObject) {
  const std::string reply = R"({"EventSearchResult": {)" + kCounts + R"("Targets": [
    {"channel": 1, "triggerChannel": 2, "startTime": "08:00", "endTime": "09:00", "fileName": "f",
     "recordUrl": "/r", "pictureUrl": "/p", "eventType": "HFPD", "HFPDResult": {"occurrences": 3},
     "behavior": {"behaviorEventType": "of another type"}},
    {"eventType": "behavior", "behavior": {"behaviorEventType": "fall"}},
    {"eventType": "alarmResult", "alarmResultAuxEventType": "smoke"}, 5, {}]}})";
  EventPlaybackSearchResult page(reply);
  page.Parse(R"({"EventSearchResult": {"Targets": {"b": {"channel": 8}, "a": {"channel": 7}}}})");

  ExpectTheCounts(page);
  ASSERT_EQ(page.Targets.size(), 5U);
  const EventSearchResultNode& event = page.Targets[0];
  EXPECT_EQ(List(event.channel, event.triggerChannel, event.occurrences), List(1, 2, 3));
  EXPECT_EQ(
      Texts(event.startTime, event.endTime, event.fileName, event.recordUrl, event.pictureUrl),
      Texts("08:00", "09:00", "f", "/r", "/p"));
  EXPECT_EQ(Texts(event.subEventType, page.Targets[1].subEventType, page.Targets[2].subEventType),
            Texts("", "fall", "smoke"));
  EXPECT_EQ(List(page.Targets[2].channel, page.Targets[3].channel, page.Targets[4].channel),
            List(-1, 7, 8));
  SurvivesDamage<EventPlaybackSearchResult>(reply);
}

TEST(EventSearchAsync, StartsATask) {
  EventSearchAsyncCondition search;
  EXPECT_TRUE(SameJson(search.CreateJsonParser(search), R"({"SearchDescription": {
    "timeSpanList": [{"startTime": "", "endTime": ""}], "eventType": ""}})"));

  search.maxResults = 0;
  search.startTime = "08:00";
  search.endTime = "09:00";
  search.channelID = {1, 3};
  search.eventType = "any";
  search.subEventType = "litter";
  search.mode = "asleep";
  EXPECT_TRUE(SameJson(EventSearchAsyncCondition().CreateJsonParser(search), R"({
    "SearchDescription": {"maxResults": 0, "channelID": [1, 3], "eventType": "any",
      "timeSpanList": [{"startTime": "08:00", "endTime": "09:00"}],
      "CityManagement": {"subEventType": "litter"}, "LeavePosition": {"mode": "asleep"}}})"));
}

TEST(EventSearchAsync, FollowsAndDeletesATask) {
  const std::string reply =
      R"({"TaskInfo": {"taskID": "t-1"}, "Progress": {"progress": 40, "totalNum": 9}})";
  const EventSearchAsyncProgress progress(reply);
  EXPECT_EQ(List(progress.progress, progress.totalNum), List(40, 9));
  SurvivesDamage<EventSearchAsyncProgress>(reply);
  SurvivesDamage<EventSearchAsyncTask>(reply);

  EventSearchAsyncResultCondition page;
  page.taskID = EventSearchAsyncTask(reply).taskID;
  page.searchResultPosition = 20;
  EXPECT_TRUE(SameJson(EventSearchAsyncResultCondition().CreateJsonParser(page),
                       R"({"SearchDescription": {"searchResultPosition": 20, "taskID": "t-1"}})"));
  page.maxResults = 10;
  EXPECT_TRUE(SameJson(page.CreateJsonParser(page), R"({"SearchDescription": {
    "searchResultPosition": 20, "maxResults": 10, "taskID": "t-1"}})"));

  DeleteAsyncTaskCondition deletion;
  deletion.taskID = "t-1";
  EXPECT_TRUE(SameJson(DeleteAsyncTaskCondition().CreateJsonParser(deletion),
                       R"({"TaskIDList": [{"taskID": "t-1"}]})"));
}

TEST(EventSearchAsync, ReadsAPageUpToABadEvent) {
  const std::string reply = R"({"SearchResult": {)" + kCounts + R"("ResultList": [
    {"time": "08:00", "channelID": 3, "picUrl": "/whole", "eventType": "any",
     "LeavePosition": {"mode": "asleep"}, "CityManagement": {"subEventType": "litter", "Target": {
       "Rect": {"targetID": 7, "height": 1, "width": 2, "x": 3, "y": 4},
       "targetImageURL": "/part"}}},
    {"CityManagement": {"Target": {"Rect": {"height": 2}}}}, {"LeavePosition": 5}, {}]}})";
  const EventSearchAsyncResult page(reply);

  ExpectTheCounts(page);
  ASSERT_EQ(page.ResultList.size(), 2U);
  const EventSearchAsyncData& event = page.ResultList[0];
  EXPECT_EQ(Texts(event.time, event.picUrl, event.eventType, event.subEventType,
                  event.targetImageURL, event.mode),
            Texts("08:00", "/whole", "any", "litter", "/part", "asleep"));
  EXPECT_EQ(List(event.channelID, event.Rect.targetID, page.ResultList[1].Rect.targetID),
            List(3, 7, -1));
  EXPECT_EQ(Numbers(event.Rect), List(1.F, 2.F, 3.F, 4.F));
  SurvivesDamage<EventSearchAsyncResult>(reply);
}

TEST(EventSearchAsync, AMissingKeyClearsButNoTextKeepsWhatWasRead) {
  EventSearchAsyncTask task(R"({"TaskInfo": {"taskID": "t-1"}})");
  task.Parse(R"({"statusCode": 4})");
  EXPECT_EQ(task.taskID, "");
  EXPECT_EQ(task.status.statusCode, 4);

  EventSearchAsyncResult page(R"({"statusCode": 1, "SearchResult": {"numOfMatches": 2,
    "ResultList": [{"time": "08:00"}]}})");
  for (const char* text : {"", "{broken"}) {
    page.Parse(text);
    EXPECT_EQ(List(page.status.statusCode, page.numOfMatches), List(0, 2)) << text;
    EXPECT_EQ(page.ResultList.size(), 1U) << text;
  }
}

TEST(CityManagementSearch, WritesOnlyTheLimitsThatAreSet) {
  CityManagementSearchCondition search;
  EXPECT_TRUE(SameJson(search.CreatJsonParser(search), R"({"SearchDescription": {
    "searchID": "", "searchResultPosition": 0, "maxResults": 0, "subEventType": "",
    "timeSpanList": null, "channelID": null}})"));

  search.searchID = "s-1";
  search.maxResults = 10;
  search.maxResultNumber = 0;
  search.timeSpanList = {{"08:00", ""}, {"", "09:00"}, {}};
  search.subEventType = "litter";
  search.channelID = {1, 3};
  EXPECT_TRUE(SameJson(CityManagementSearchCondition().CreatJsonParser(search), R"({
    "SearchDescription": {"searchID": "s-1", "searchResultPosition": 0, "maxResults": 10,
      "maxResultNumber": 0, "subEventType": "litter", "channelID": [1, 3],
      "timeSpanList": [{"startTime": "08:00"}, {"endTime": "09:00"}, null]}})"));
}

TEST(CityManagementSearch, ReadsAPageUpToABadEvent) {
  const std::string reply = R"({"SearchResult": {)" + kCounts + R"("targets": [
    {"time": "08:00", "channel": 1, "ruleID": 2, "subEventType": "litter",
     "Target": {"Rect": [{}, {"targetID": 3, "height": 1.5, "width": 2, "x": 3, "y": 4}],
                "targetImageURL": "/part"},
     "backgroundImageURL": "/whole",
     "AbsoluteHigh": {"elevation": 4, "azimuth": 5, "absoluteZoom": 6}},
    {"channel": "one"}, {}]}})";
  const CityManagementSearchResult page(reply);

  ExpectTheCounts(page);
  ASSERT_EQ(page.targets.size(), 1U);
  const CityManagementSearchData& event = page.targets[0];
  EXPECT_EQ(
      Texts(event.time, event.subEventType, event.Target.targetImageURL, event.backgroundImageURL),
      Texts("08:00", "litter", "/part", "/whole"));
  EXPECT_EQ(List(event.channel, event.ruleID, event.Target.Rect.at(1).targetID,
                 event.AbsoluteHigh.elevation, event.AbsoluteHigh.azimuth,
                 event.AbsoluteHigh.absoluteZoom),
            List(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(Numbers(event.Target.Rect.at(1)), List(1.5F, 2.F, 3.F, 4.F));
  SurvivesDamage<CityManagementSearchResult>(reply);
}

}  // namespace
}  // namespace Orvane
