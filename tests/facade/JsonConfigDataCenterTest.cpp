#include <json/value.h>

#include <tuple>

#include "Orvane/facade/JsonConfigApp.h"
#include "support/Testing.h"

namespace Orvane {
namespace {

using App = JsonConfigApp;

constexpr char kCapability[] =
    "GET /KORVA/SDT/Management/Task/Video/monitorPort/capabilities?format=json\r\n";
constexpr char kPortSearch[] =
    "POST /KORVA/SDT/Management/Task/Video/monitorPort/search?format=json";
constexpr char kSearch[] = "POST /KORVA/SDT/Management/Task/Video/search?format=json";
constexpr char kStatusList[] =
    "POST /KORVA/System/AlgoPackageScheduling/SearchTaskStatusList?format=json";
constexpr char kRules[] = "POST /KORVA/System/AlgoPackageScheduling/SearchTask?format=json";
constexpr char kVideoTasks[] = "GET /KORVA/Intelligent/AIOpenPlatform/videoTask?format=json";
constexpr char kPictureTasks[] = "GET /KORVA/Intelligent/AIOpenPlatform/pictureTask?format=json";

constexpr char kByPort[] = R"({"MonitorPortCap": {"isSuportSearchTask": true}})";
const QorNetSDK::Response kFailure{.error = 7};

/// A page that each of the three task lists reads alike, with a task for each letter of `ids`.
QorNetSDK::Response Page(const std::string& ids, const char* state = "OK", int statusCode = 1,
                         const char* statusString = "OK") {
  Json::Value page;
  page["statusCode"] = statusCode;
  page["statusString"] = statusString;
  page["responseStatus"] = page["responseStatusStrg"] = state;
  for (const char id : ids) {
    Json::Value task;
    task["taskID"] = std::string(1, id);
    for (const char* list : {"taskInfoList", "MatchResults", "Tasks"}) page[list].append(task);
  }
  return {page.toStyledString()};
}

std::string Ids(const DataCenterTaskResult& result) {
  std::string ids;
  for (const TaskInfo& task : result.taskInfoList) ids += task.taskID;
  return ids;
}

/// One key of each body that went with a request line.
std::vector<std::string> Asked(const SimulatedDevice& device, const char* line, const char* key) {
  std::vector<std::string> values;
  for (const Request& request : device.Requests()) {
    if (request.line == line) values.push_back(JsonFixture(request.body).Value()[key].asString());
  }
  return values;
}

/// The Info lines, without those that repeat a reply.
std::vector<std::string> Progress(const LogCapture& log) {
  std::vector<std::string> lines = log.Infos();
  std::erase_if(lines, [](const std::string& line) { return line.starts_with("TRV_SDK_"); });
  return lines;
}

/// Scripts the pages of the video task search, each after its capability query.
SimulatedDevice& Searching(SimulatedDevice& device, const std::vector<QorNetSDK::Response>& pages) {
  for (const QorNetSDK::Response& page : pages) device.Then({"{}"}).Then(page);
  return device;
}

TEST(DataCenter, SearchesByMonitorPortOnlyWhereTheDeviceSaysSo) {
  const DataCenterTaskCond search{.maxResults = 5};
  for (const auto& [capability, line] :
       {std::pair(QorNetSDK::Response{kByPort}, kPortSearch),
        std::pair(QorNetSDK::Response{R"({"MonitorPortCap": {"isSuportSearchTask": 1}})"},
                  kPortSearch),
        std::pair(QorNetSDK::Response{R"({"MonitorPortCap": {"isSuportSearchTask": "true"}})"},
                  kSearch),
        std::pair(QorNetSDK::Response{R"({"MonitorPortCap": null})"}, kSearch),
        std::pair(QorNetSDK::Response{R"({"MonitorPortCap": {}})"}, kSearch),
        std::pair(QorNetSDK::Response{"<html>"}, kSearch), std::pair(kFailure, kSearch)}) {
    SimulatedDevice device;
    DataCenterTaskResult page;
    const Observed seen = Observe(
        [&](unsigned int&, int userId) { return App::getDataCenterResource(page, search, userId); },
        device.On(kCapability, capability).Always(Page("ab")));

    EXPECT_TRUE(seen.result);
    EXPECT_EQ(Ids(page), "ab");
    EXPECT_EQ(seen.errors, Texts());
    EXPECT_EQ(seen.lastError.code, 0);
    ASSERT_EQ(seen.requests.size(), 2U);
    EXPECT_EQ(seen.requests[0].line, kCapability);
    EXPECT_EQ(seen.requests[1].line, line);
    EXPECT_EQ(seen.requests[1].body, search.Make());
    EXPECT_EQ(seen.requests[1].bodyLength, 8192U);
  }
  EXPECT_EQ(Refused(App::getMonitorPortSearchTaskCapability, 7).error, 7U);
  SurvivesDamage(kByPort, [](const std::string& text) {
    Answered(App::getMonitorPortSearchTaskCapability, text);
  });
}

TEST(DataCenter, LogsEachAttemptAndLeavesAFailureInTheLastError) {
  DataCenterTaskResult page;
  const Operation fetch = [&](unsigned int&, int userId) {
    return App::getDataCenterResourceAIOP(page, userId, false);
  };
  const std::string reply = Page("a").reply + std::string(200000, ' ');
  const LogCapture log;

  const Observed grown = Answered(fetch, reply);
  EXPECT_EQ(Ids(page), "a");
  EXPECT_EQ(grown.Sent().bodyLength, 0U);
  EXPECT_EQ(grown.requests.back().replyBufferSize, 262144U);
  EXPECT_EQ(grown.errors, Texts("TRV_SDK_STDXMLConfig TRV_SDK_NOENOUGH_BUF, [131072]."));
  EXPECT_TRUE(log.Infos() == Texts(std::string("TRV_SDK_STDXMLConfig , URL[") + kPictureTasks +
                                   "]-[" + reply + "]."));

  const Observed refused = Refused(fetch, 7);
  EXPECT_FALSE(refused.result);
  EXPECT_EQ(refused.lastError.code, 7);
  EXPECT_EQ(Ids(page), "");
}

TEST(DataCenter, TellsVideoTasksFromPictureTasks) {
  for (const auto& [video, line, algorithm] :
       {std::tuple(true, kVideoTasks, "10"), std::tuple(false, kPictureTasks, "11")}) {
    SimulatedDevice device;
    device.On(line, {R"({"Tasks": [{"taskID": "a", "taskSource": "local"}]})"});
    DataCenterTaskResult page;
    ASSERT_TRUE(App::getDataCenterResourceAIOP(page, device.Handle(), video));
    EXPECT_EQ(page.taskInfoList.at(0).algorithmType, algorithm);
  }
}

TEST(DataCenter, GathersOrdinaryTasksAndThenThoseOfAi) {
  SimulatedDevice device;
  Searching(device, {Page("aab", "MORE"), Page("bc"), Page("caa", "MORE"), Page("d")});
  DataCenterTaskResult all;
  all.taskInfoList.resize(1);
  all.totalMatches = 9;
  const LogCapture log;

  EXPECT_TRUE(App::getDataCenterAllResource(all, device.Handle()));
  EXPECT_EQ(Ids(all), "aabcd") << "only the first page keeps its repeats";
  EXPECT_EQ(all.totalMatches, 9);
  EXPECT_EQ(Asked(device, kSearch, "searchResultPosition"), Texts("0", "3", "0", "3"));
  EXPECT_EQ(Asked(device, kSearch, "isAITask"), Texts("false", "false", "true", "true"));
  EXPECT_EQ(Asked(device, kSearch, "maxResults"), Texts("100", "100", "100", "100"));
  EXPECT_EQ(log.Infos().back(), "getDataCenterResource success. from 3 to 5.");
}

TEST(DataCenter, EndsAPassThatCannotGoOn) {
  const std::tuple<std::vector<QorNetSDK::Response>, bool, const char*> kCases[] = {
      {{Page("a", "MORE"), Page("a", "MORE"), Page("b", "MORE"), Page("b", "MORE")}, true, "ab"},
      {{Page("a", "MORE", 0), Page("", "MORE")}, true, "a"},
      {{Page("a", "MORE", 1, "Busy"), Page("b", "more")}, true, "ab"},
      {{Page("a", "MORE"), kFailure}, false, "a"},
      {{Page("a"), kFailure}, false, "a"},
  };
  for (const auto& [pages, result, ids] : kCases) {
    SimulatedDevice device;
    DataCenterTaskResult all;
    EXPECT_EQ(App::getDataCenterAllResource(all, Searching(device, pages).Handle()), result);
    EXPECT_EQ(Ids(all), ids);
    EXPECT_EQ(device.Requests().size(), 2 * pages.size());
  }
}

TEST(DataCenter, GathersAiTasksWithTheirRulesAndThoseOfTheOpenPlatform) {
  SimulatedDevice device;
  device.Then(Page("aa", "MORE")).Then(Page("b"));
  device.Then(kFailure).Then({R"({"DataSource": {"Stream": {"cameraIndexCode": "gate"}}})"});
  device.On(kVideoTasks, Page("bc")).On(kPictureTasks, Page("d"));
  DataCenterTaskResult all;
  const LogCapture log;

  EXPECT_TRUE(App::getDataCenterAllResourceEx(all, device.Handle()));
  ASSERT_EQ(Ids(all), "abcd");
  std::vector<int> origins;
  for (const TaskInfo& task : all.taskInfoList) origins.push_back(task.reservedIndex);
  EXPECT_EQ(origins, List(0, 0, 1, 1));
  EXPECT_TRUE(all.taskInfoList[0].smartStreamList.empty());
  EXPECT_EQ(all.taskInfoList[1].smartStreamList.at(0).cameraIndexCode, "gate");
  EXPECT_EQ(Asked(device, kStatusList, "searchResultPosition"), Texts("1", "2"));
  EXPECT_EQ(Asked(device, kStatusList, "maxResults"), Texts("100", "100"));
  EXPECT_EQ(Asked(device, kStatusList, "taskSource"), Texts("local", "local"));
  const std::vector<std::string> searchIds = Asked(device, kStatusList, "searchID");
  EXPECT_NE(searchIds.at(0), searchIds.at(1));
  EXPECT_EQ(Asked(device, kRules, "taskID"), Texts("a", "b"));
  for (const Request& request : device.Requests()) {
    EXPECT_EQ(request.bodyLength, request.line.starts_with("POST") ? 8192U : 0U) << request.line;
  }
  EXPECT_EQ(Progress(log), Texts("getDataCenterResource success. from 1 to 1.",
                                 "getDataCenterResource success. from 2 to 2.",
                                 "getDataCenterResourceAIRule failed, taskid: a"));
}

TEST(DataCenter, DoesWithoutPictureTasksButNotWithoutTheOthers) {
  for (const auto& [failing, result, ids] :
       {std::tuple(kStatusList, false, ""), std::tuple(kVideoTasks, false, "a"),
        std::tuple(kPictureTasks, true, "a")}) {
    SimulatedDevice device;
    device.On(failing, kFailure).Always(Page("a", "MORE"));
    DataCenterTaskResult all;
    const LogCapture log;
    EXPECT_EQ(App::getDataCenterAllResourceEx(all, device.Handle()), result) << failing;
    EXPECT_EQ(Ids(all), ids);
    EXPECT_EQ(log.Infos().back(),
              "getDataCenterResource failed, userID: " + std::to_string(device.Handle()));
  }
}

}  // namespace
}  // namespace Orvane
