/*
 * Checks the capability request sent to a device, the search condition written as JSON, the result
 * page, and the lists of engines, tasks, libraries and rule names. The AIOPSearchCap tests go
 * through a device call, while the other records are read from a text or written to one. The list
 * records share one document, from which each reads its own part.
 */
#include "Orvane/records/ai/AIOPEngineInfo.h"
#include "Orvane/records/ai/AIOPSearchCap.h"
#include "Orvane/records/ai/AIOPSearchCondition.h"
#include "support/Repeated.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

TEST(AIOPSearchCap, IsFetchedAndRead) {
  constexpr char kReply[] = R"({"statusCode": 1, "isSupportAIIntelligentSearch": true,
    "isSupportAIPictureUpLoad": 1, "isSupportPictureTask": true})";
  AIOPSearchCap cap;
  const Observed seen = Answered(Into(cap, AIOPSearchCap::getAIOPSearchCapability), kReply);

  EXPECT_TRUE(seen.result);
  EXPECT_EQ(seen.Sent().line, "GET /KORVA/Intelligent/AIOpenPlatform/capabilities?format=json\r\n");
  // The 64 characters of the line include its closing CR and LF. The reply buffer starts at 16384
  // bytes.
  EXPECT_EQ(List(seen.Sent().lineLength, seen.Sent().bodyLength, seen.Sent().replyBufferSize,
                 seen.Sent().statusBufferSize, seen.Sent().timeoutMs),
            List(64U, 0U, 16384U, 0U, 0U));
  EXPECT_TRUE(cap.isSupportAIIntelligentSearch);
  // The reply gives this flag as the number 1, which counts as true.
  EXPECT_TRUE(cap.isSupportAIPictureUpLoad);
  EXPECT_TRUE(cap.isSupportPictureTask);
  EXPECT_EQ(cap.jsonStatus.statusCode, 1);
  SurvivesDamage<AIOPSearchCap>(kReply);

  const Observed refused = Refused(Into(cap, AIOPSearchCap::getAIOPSearchCapability), 7);
  EXPECT_EQ(refused.error, 7U);
  EXPECT_EQ(refused.errors, Texts("TRV_SDK_STDXMLConfig failed, [50]-[7]."));
  EXPECT_EQ(List(refused.lastError.category, refused.lastError.code), List(50, 7));
  // It was true after the first reply; a refused request clears it.
  EXPECT_FALSE(cap.isSupportPictureTask);
}

TEST(AIOPSearchCap, ReportsAReplyPastTheLimit) {
  AIOPSearchCap cap;
  // The buffer may grow in steps of 16384 bytes up to 1000 times that size. Error 43 is what the
  // device reports while the buffer is too small.
  const Observed seen = ExpectGrowth(Into(cap, AIOPSearchCap::getAIOPSearchCapability),
                                     {.step = 16384, .limit = 16384000, .extendedErrors = true});

  EXPECT_EQ(seen.errors, Texts("[daqrelsum]failure to AIOPSearchCap::GetAIOPSearchCapability, "
                               "userID = [user], error code = [43]"));
  EXPECT_EQ(seen.lastError.code, 0) << "the limit is not recorded as the last error";
}

TEST(AIOPSearchConditionCap, ReadsBoundsAndOptions) {
  constexpr char kReply[] = R"({"SearchConditionCap": {"searchID": "s",
    "searchResultPosition": {"@min": 1, "@max": 2}, "maxResults": {"@max": 3},
    "engine": {"@opt": [4, 5]}, "taskType": {"@opt": ["video"]},
    "minConfidence": {"@min": 6, "@max": 7}}})";
  AIOPSearchConditionCap cap(kReply);

  EXPECT_EQ(cap.searchID, "s");
  EXPECT_EQ(List(cap.searchResultPositionMin, cap.searchResultPositionMax, cap.maxResultsMax,
                 cap.minConfidenceMin, cap.minConfidenceMax),
            List(1, 2, 3, 6, 7));
  EXPECT_EQ(cap.engine, List(4, 5));
  EXPECT_EQ(cap.taskType, Texts("video"));
  EXPECT_TRUE(cap.hasMinConfidence);
  SurvivesDamage<AIOPSearchConditionCap>(kReply);

  cap.Parse(R"({"SearchConditionCap": {"minConfidence": {"@min": 6}}})");
  // A range without its upper bound does not count as present, and the 7 from the first reply goes
  // back to 0.
  EXPECT_FALSE(cap.hasMinConfidence);
  EXPECT_EQ(cap.minConfidenceMax, 0);
}

TEST(AIOPSearchCondition, IsNarrowedByTaskOrByRuleName) {
  AIOPSearchCondition search{.searchID = "s",
                             .searchResultPosition = 1,
                             .maxResults = 2,
                             .startTime = "08:00",
                             .endTime = "09:00",
                             .channelID = {3},
                             .engine = {4},
                             .taskID = {"a", "b"},
                             .algorithmId = {"c"},
                             .taskType = "video"};
  const std::string common = R"({"SearchCondition": {"searchID": "s", "searchResultPosition": 1,
    "maxResults": 2, "startTime": "08:00", "endTime": "09:00", "channelID": [3], )";
  const std::string byTask = common + R"("AIOPDataUrlEnabled": true, "engine": [4],
    "algorithmId": "c", "taskType": "video")";
  // The two task identifiers are joined by a comma and the algorithm list is written as a plain
  // text, while channels and engines stay lists.
  EXPECT_TRUE(SameJson(search.Make(), byTask + R"(, "minConfidence": 0, "taskID": "a,b"}})"));

  search.omitTaskID = true;
  search.minConfidence = -1;
  // The flag drops taskID although the list is still filled, and -1 drops minConfidence, whereas 0
  // was written.
  EXPECT_TRUE(SameJson(search.Make(), byTask + "}}"));

  search.ruleName = "gate";
  // A rule name takes the place of everything beyond the common part, including the engine and the
  // data flag.
  EXPECT_TRUE(SameJson(search.Make(), common + R"("ruleName": "gate"}})"));

  // Empty lists and an empty task type are left out, but the empty texts and zeros of the common
  // part are written.
  EXPECT_TRUE(SameJson(AIOPSearchCondition().Make(), R"({"SearchCondition": {"searchID": "",
    "searchResultPosition": 0, "maxResults": 0, "startTime": "", "endTime": "",
    "AIOPDataUrlEnabled": true, "minConfidence": 0}})"));
}

TEST(AIOPSearchResult, ReadsAlarmsUpToABadOne) {
  constexpr char kReply[] = R"({"SearchResult": {
    "responseStatusStrg": "MORE", "numOfMatches": 5, "totalMatches": 9, "AIAlarmInfo": [
      {"dateTime": "d", "timeStamp": "s", "channelID": 3, "taskID": "t", "eventType": "e",
       "ruleName": "r", "confidence": 80, "url": "/p?a&amp;b&amp;amp;c", "AIOPData": "unused",
       "AIOPDataUrl": "/d?a&amp;b", "algorithmInfo": {"algorithmId": "g"}},
      {"AIOPData": {"n": 1}, "algorithmInfo": {"algorithmId": 7}},
      {"AIOPData": "text"}, {"channelID": "4"}, {}]}})";
  const AIOPSearchResult page(kReply);

  EXPECT_EQ(page.responseStatusStrg, "MORE");
  // A text where channelID needs a number ends the reading, so the empty alarm after it, valid in
  // itself, is not added either.
  ASSERT_EQ(page.AIAlarmInfoList.size(), 3U);
  const AIAlarmInfo& alarm = page.AIAlarmInfoList[0];
  EXPECT_EQ(List(page.numOfMatches, page.totalMatches, alarm.channelID, alarm.confidence),
            List(5, 9, 3, 80));
  // Entities in url are resolved in one pass, so &amp;amp; becomes &amp;, while AIOPDataUrl is
  // left as it is. AIOPData stays empty because this alarm has an address for it.
  EXPECT_EQ(Texts(alarm.dateTime, alarm.timeStamp, alarm.taskID, alarm.eventType, alarm.ruleName,
                  alarm.url, alarm.AIOPData, alarm.AIOPDataUrl, alarm.algorithmId),
            Texts("d", "s", "t", "e", "r", "/p?a&b&amp;c", "", "/d?a&amp;b", "g"));
  // An object is kept as indented text with a tab for each level. The number given as algorithmId
  // is dropped without ending the page.
  EXPECT_EQ(page.AIAlarmInfoList[1].AIOPData, "{\n\t\"n\" : 1\n}\n");
  EXPECT_EQ(page.AIAlarmInfoList[1].algorithmId, "");
  EXPECT_EQ(page.AIAlarmInfoList[2].AIOPData, "text");
  SurvivesDamage<AIOPSearchResult>(kReply);
}

TEST(AIOPSearchResult, AnAnalysisThatIsMostlyIndentationEndsThePage) {
  const auto alarmsRead = [](std::size_t depth) {
    // Written out, each of the 30,001 numbers takes a line with a tab for each level: about
    // 600,000 tabs at depth 20 but 27 million at depth 900, from a text of some 62,000 characters.
    // In the second case the alarm is not added.
    const std::string data =
        Repeated("[", depth) + Repeated("0,", 30000) + '0' + Repeated("]", depth);
    return AIOPSearchResult(R"({"SearchResult": {"AIAlarmInfo": [{}, {"AIOPData": )" + data +
                            "}]}}")
        .AIAlarmInfoList.size();
  };

  EXPECT_EQ(alarmsRead(20), 2U);
  EXPECT_EQ(alarmsRead(900), 1U);
}

constexpr char kLists[] = R"({"statusCode": 4,
  "LoadingInfoList": [{"engine": 1, "status": 2, "MPID": "m"}, {}],
  "AITargetLibInfo": [{"AITargetLibID": "i", "AITargetLibName": "n", "threshold": 3}],
  "ModelsLinkAITargetLibList": [{"MPID": "p", "AITargetLibList": [{"AITargetLibID": "a"}, {}]}],
  "Tasks": [{"taskID": "t", "engine": 5, "status": 6}],
  "RuleNameList": [{"ruleName": "gate"}, {"ruleName": "yard"}]})";

TEST(AIOPEngineInfo, IsFilledOnlyByParse) {
  AIOPEngineInfo info(kLists);
  // This constructor does not read its text, unlike those of the other four lists.
  EXPECT_TRUE(info.LoadingInfoList.empty());

  info.Parse(kLists);
  ASSERT_EQ(info.LoadingInfoList.size(), 2U);
  const AIOPEngine& first = info.LoadingInfoList[0];
  EXPECT_EQ(List(first.engine, first.status, info.LoadingInfoList[1].engine), List(1, 2, 0));
  EXPECT_EQ(first.MPID, "m");
  SurvivesDamage<AIOPEngineInfo>(kLists);
}

TEST(AIOPLists, ReadLibrariesTasksAndRuleNames) {
  const AITargetCmpLibInfo library = AITargetCmpLibInfoList(kLists).AITargetLibInfo.at(0);
  EXPECT_EQ(Texts(library.AITargetLibID, library.AITargetLibName), Texts("i", "n"));
  EXPECT_EQ(library.threshold, 3);
  const AIModleLinkLibInfo link = AIModleLinkLibInfoList(kLists).ModelsLinkAITargetLibList.at(0);
  EXPECT_EQ(link.MPID, "p");
  // A library without an identifier keeps its place as an empty text.
  EXPECT_EQ(link.AITargetLibID, Texts("a", ""));
  const AIOPTaskState task = AIOPAllTaskState(kLists).Tasks.at(0);
  EXPECT_EQ(task.taskID, "t");
  EXPECT_EQ(List(task.engine, task.status), List(5, 6));
  EXPECT_EQ(AIOPSearchRuleNameList(kLists).RuleNameList, Texts("gate", "yard"));

  SurvivesDamage<AITargetCmpLibInfoList>(kLists);
  SurvivesDamage<AIModleLinkLibInfoList>(kLists);
  SurvivesDamage<AIOPAllTaskState>(kLists);
  SurvivesDamage<AIOPSearchRuleNameList>(kLists);
}

/// The status code after a reply, and after an empty text that follows it.
template <class Record>
std::vector<int> StatusCodes() {
  Record record;
  record.Parse(kLists);
  const int first = record.jsonStatus.statusCode;
  record.Parse("");
  return {first, record.jsonStatus.statusCode};
}

TEST(AIOPLists, DifferInHowTheyKeepTheStatus) {
  // A 4 and then a 0 means that the status is read and an empty text resets it, 4 and 4 that an
  // empty text leaves it alone, and 0 and 0 that the status in the reply is not taken over.
  EXPECT_EQ(StatusCodes<AIOPEngineInfo>(), List(4, 0));
  EXPECT_EQ(StatusCodes<AITargetCmpLibInfoList>(), List(4, 4));
  EXPECT_EQ(StatusCodes<AIModleLinkLibInfoList>(), List(4, 4));
  EXPECT_EQ(StatusCodes<AIOPAllTaskState>(), List(4, 0));
  EXPECT_EQ(StatusCodes<AIOPSearchRuleNameList>(), List(0, 0));
}

}  // namespace
}  // namespace Orvane
