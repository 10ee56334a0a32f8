#include <cstdint>
#include <functional>
#include <set>
#include <utility>

#include "Base/GuidUtil.h"
#include "Orvane/facade/JsonConfigApp.h"
#include "core/FunctionRef.h"
#include "core/JsonReader.h"
#include "core/Log.h"
#include "core/Request.h"
#include "core/Scalars.h"

namespace Orvane {

namespace {

constexpr int kPageSize = 100;

// The values of `TaskInfo::reservedIndex`, which tell the list that a merged task came from.
constexpr int kNoOrigin = -1;
constexpr int kFromStatusList = 0;
constexpr int kFromOpenPlatform = 1;

std::string TooSmallMessage(const char* /*line*/, std::uint32_t size) {
  return FormatString("TRV_SDK_STDXMLConfig TRV_SDK_NOENOUGH_BUF, [%d].", size);
}

constexpr request::Options kTaskRequest{.buffer = {.step = 131072, .limit = 131072000},
                                        .atLimit = {.setsLastError = true},
                                        .onTooSmall = {TooSmallMessage}};

/// Resets the record, sends the call and hands the reply to `read(record, text)`.
template <class Record, class Reader>
bool FetchTasks(Record& out, int userId, const request::Call& call, const Reader& read,
                Where where = Where::current()) {
  out = Record();
  unsigned int error = 0;
  const request::Options options =
      call.body.empty() ? kTaskRequest : kTaskRequest.With(request::kPaddedBody);
  const request::Reply reply = request::Send(error, userId, call, options, where);
  if (!reply) return false;
  LogInfo(FormatString("TRV_SDK_STDXMLConfig , URL[%s]-[%s].", std::string(call.line).c_str(),
                       reply.text.c_str()),
          where);
  std::invoke(read, out, reply.text);
  return true;
}

/// Whether the device says that a further page follows.
bool HasMore(const DataCenterTaskResult& page) {
  return page.responseStatusStrg == "MORE" && page.jsonStatus.statusCode == 1 &&
         page.jsonStatus.statusString == "OK";
}

void LogFailedPage(int userId, Where where = Where::current()) {
  LogInfo(FormatString("getDataCenterResource failed, userID: %d", userId), where);
}

/// Gathers pages of tasks in one list, where the first task with an identifier stands for all.
class TaskGatherer {
 public:
  /// What becomes of a task that the page which starts the list holds twice.
  enum FirstPage { kKeepRepeats, kDropRepeats };

  TaskGatherer(std::vector<TaskInfo>& tasks, int userId, FirstPage firstPage)
      : tasks_(tasks), userId_(userId), firstPage_(firstPage) {
    tasks_.clear();
  }

  int Size() const { return ClampToInt(tasks_.size()); }

  void Merge(DataCenterTaskResult& page, int origin) {
    const bool whole = tasks_.empty() && firstPage_ == kKeepRepeats;
    for (TaskInfo& task : page.taskInfoList) {
      task.reservedIndex = origin;
      if (listed_.insert(task.taskID).second || whole) tasks_.push_back(std::move(task));
    }
  }

  /// Merges the pages of one search. `nextPage(received)` gives the condition for the page that
  /// follows so many tasks of this search.
  bool Search(decltype(JsonConfigApp::getDataCenterResource)& fetch, int origin,
              FunctionRef<DataCenterTaskCond(int received)> nextPage,
              Where where = Where::current()) {
    std::set<std::string> seen;
    std::size_t received = 0;
    for (;;) {
      const DataCenterTaskCond condition = nextPage(ClampToInt(received));
      DataCenterTaskResult page;
      if (!fetch(page, condition, userId_)) {
        LogFailedPage(userId_, where);
        return false;
      }
      received += page.taskInfoList.size();
      const std::size_t seenBefore = seen.size();
      for (const TaskInfo& task : page.taskInfoList) seen.insert(task.taskID);
      Merge(page, origin);
      LogInfo(FormatString("getDataCenterResource success. from %d to %d.",
                           condition.searchResultPosition, Size()),
              where);
      // A device that only repeats itself would otherwise be asked for ever.
      if (!HasMore(page) || seen.size() == seenBefore) return true;
    }
  }

 private:
  std::vector<TaskInfo>& tasks_;
  std::set<std::string> listed_;
  int userId_;
  FirstPage firstPage_;
};

void CompleteStreamRules(TaskInfo& task, int userId, Where where = Where::current()) {
  DataCenterAITaskInfoResult detail;
  if (JsonConfigApp::getDataCenterResourceAIRule(detail, {.taskID = task.taskID}, userId)) {
    task.smartStreamList = std::move(detail.sourceList);
  } else {
    LogInfo(FormatString("getDataCenterResourceAIRule failed, taskid: %s", task.taskID.c_str()),
            where);
  }
}

}  // namespace

bool JsonConfigApp::getMonitorPortSearchTaskCapability(unsigned int& error, int userId) {
  const request::Call call = request::Line(
      "GET /KORVA/SDT/Management/Task/Video/monitorPort/capabilities?format=json\r\n");
  const request::Reply reply =
      request::Send(error, userId, call, {.onFailure = request::kNumberOnly});
  if (!reply) return false;
  bool supported = false;
  json::ReadDocument(reply.text, [&](json::Reader root) {
    root.Read("MonitorPortCap", "isSuportSearchTask", supported);
  });
  return supported;
}

bool JsonConfigApp::getDataCenterResource(DataCenterTaskResult& out,
                                          const DataCenterTaskCond& search, int userId) {
  unsigned int ignored = 0;
  request::Call call =
      getMonitorPortSearchTaskCapability(ignored, userId)
          ? request::Line("POST /KORVA/SDT/Management/Task/Video/monitorPort/search?format=json")
          : request::Line("POST /KORVA/SDT/Management/Task/Video/search?format=json");
  call.body = search.Make();
  return FetchTasks(out, userId, call, &DataCenterTaskResult::Parse);
}

bool JsonConfigApp::getDataCenterResourceAI(DataCenterTaskResult& out,
                                            const DataCenterTaskCond& search, int userId) {
  const request::Call call =
      request::Line("POST /KORVA/System/AlgoPackageScheduling/SearchTaskStatusList?format=json")
          .WithBody(search.MakeAnalyzeAI());
  return FetchTasks(out, userId, call, &DataCenterTaskResult::ParseAnalyzeAI);
}

bool JsonConfigApp::getDataCenterResourceAIRule(DataCenterAITaskInfoResult& out,
                                                const DataCenterAITaskInfoCondition& task,
                                                int userId) {
  const request::Call call =
      request::Line("POST /KORVA/System/AlgoPackageScheduling/SearchTask?format=json")
          .WithBody(task.Make());
  return FetchTasks(out, userId, call, &DataCenterAITaskInfoResult::Parse);
}

bool JsonConfigApp::getDataCenterResourceAIOP(DataCenterTaskResult& out, int userId, bool video) {
  const request::Call call =
      video ? request::Line("GET /KORVA/Intelligent/AIOpenPlatform/videoTask?format=json")
            : request::Line("GET /KORVA/Intelligent/AIOpenPlatform/pictureTask?format=json");
  return FetchTasks(out, userId, call,
                    [video](DataCenterTaskResult& page, const std::string& text) {
                      page.ParseAnalyzeAIOP(text, video);
                    });
}

bool JsonConfigApp::getDataCenterAllResource(DataCenterTaskResult& out, int userId) {
  TaskGatherer gatherer(out.taskInfoList, userId, TaskGatherer::kKeepRepeats);
  const auto ordinaryPage = [&](int /*received*/) {
    return DataCenterTaskCond{.searchResultPosition = gatherer.Size(), .maxResults = kPageSize};
  };
  const auto aiPage = [](int received) {
    return DataCenterTaskCond{
        .searchResultPosition = received, .maxResults = kPageSize, .isAITask = true};
  };
  return gatherer.Search(getDataCenterResource, kNoOrigin, ordinaryPage) &&
         gatherer.Search(getDataCenterResource, kNoOrigin, aiPage);
}

bool JsonConfigApp::getDataCenterAllResourceEx(DataCenterTaskResult& out, int userId) {
  TaskGatherer gatherer(out.taskInfoList, userId, TaskGatherer::kDropRepeats);
  const auto statusPage = [&](int /*received*/) {
    return DataCenterTaskCond{.searchID = Base::GuidUtil::Create32SearchID(),
                              .searchResultPosition = gatherer.Size() + 1,
                              .maxResults = kPageSize,
                              .taskSource = "local"};
  };
  if (!gatherer.Search(getDataCenterResourceAI, kFromStatusList, statusPage)) return false;
  for (TaskInfo& task : out.taskInfoList) CompleteStreamRules(task, userId);

  for (const bool video : {true, false}) {
    DataCenterTaskResult page;
    if (getDataCenterResourceAIOP(page, userId, video)) {
      gatherer.Merge(page, kFromOpenPlatform);
    } else {
      LogFailedPage(userId);
      if (video) return false;
    }
  }
  return true;
}

}  // namespace Orvane
