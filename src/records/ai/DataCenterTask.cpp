#include "Orvane/records/ai/DataCenterTask.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/Log.h"
#include "records/ai/SmartStream.h"

namespace Orvane {
namespace {

constexpr char kTaskFailed[] = "TaskInfo::Parse failed.";

// The algorithm types of the tasks of the AI open platform.
constexpr char kLocalVideoAlgorithm[] = "10";
constexpr char kPictureAlgorithm[] = "11";

/// Runs `read` on a value that is not null, and logs `failure` if the reading ends early.
void ReadOrLog(const Json::Value& value, const char* failure, json::RootReader read,
               Where where = Where::current()) {
  if (!json::Reader(value).IsPresent()) return;
  if (json::ReadValue(value, read) != json::Outcome::kComplete) LogInfo(failure, where);
}

void ReadNestedTask(json::Reader task, TaskInfo& out) {
  task.Read("taskName", out.taskName)
      .Read("taskStatus", out.taskStatus)
      .Read("streamType", out.streamType)
      .Read("taskPriority", out.taskPriority)
      .Read("algorithmType", out.algorithmType);
  if (task["stream"].IsPresent()) {
    task.Read("stream", "channelID", out.channel);
  } else if (task["videoChannelID"].IsPresent()) {
    task.Read("videoChannelID", out.channel);
  } else {
    task.Read("recordID", out.channel, json::kIfPresent);
  }
  task["rule"]["smartRule"].Each("rulesParam", out.rulesParam, json::kOwnParse);
}

void ReadFlatTask(json::Reader task, TaskInfo& out) {
  task.Read("taskName", out.taskName)
      .Read("taskStatus", out.taskStatus)
      .Read("channel", out.channel)
      .Read("streamType", out.streamType)
      .Read("taskPriority", out.taskPriority)
      .Read("algorithmType", out.algorithmType);
  task["smartRule"].Each("rulesParam", out.rulesParam, json::kOwnParse);
}

void ReadPage(const std::string& text, DataCenterTaskResult& out, Where where,
              json::RootReader read) {
  json::ReadReply(text, out.jsonStatus, read, json::kEmptyKeepsStatus, where);
}

}  // namespace

void TaskRuleInfo::Parse(const Json::Value& value) {
  ReadOrLog(value, "RuleInfo::Parse failed.", [&](json::Reader rule) {
    rule.Read("scene", scene)
        .Read("ruleID", ruleID)
        .Read("ruleCustomName", ruleCustomName)
        .Read("eventType", eventType);
  });
}

void TaskRuleInfoList::Parse(const std::string& text) {
  json::ReadDocument(
      text, [&](json::Reader root) { root.Each("rulesParam", rulesParam, json::kOwnParse); });
}

std::string DataCenterTaskCond::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, *this)
        .WriteUnlessEmpty("sourceType", sourceType)
        .WriteUnlessEmpty("taskStatus", taskStatus)
        .Write("isAITask", isAITask);
  });
}

std::string DataCenterTaskCond::MakeAnalyzeAI() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, *this)
        .Write("searchID", searchID)
        .WriteUnlessEmpty("taskSource", taskSource);
  });
}

void TaskInfo::Parse(const Json::Value& value) {
  ReadOrLog(value, kTaskFailed, [&](json::Reader task) {
    task.Read("taskID", taskID)
        .Read("monitorPointIndexCode", monitorPointIndexCode)
        .Read("monitorPointName", monitorPointName);
    if (const json::Reader nested = task["taskInfo"]; nested.IsPresent()) {
      ReadNestedTask(nested, *this);
    } else {
      ReadFlatTask(task, *this);
    }
  });
}

void TaskInfo::ParseAnalyzeAI(const Json::Value& value) {
  ReadOrLog(value, kTaskFailed, [&](json::Reader task) {
    task.Read("taskID", taskID)
        .Read("taskName", taskName, json::kIfPresent)
        .Read("status", taskStatus, json::kIfPresent);
  });
}

void TaskInfo::ParseAnalyzeAIOP(const Json::Value& value, bool video) {
  ReadOrLog(value, kTaskFailed, [&](json::Reader task) {
    task.Read("taskID", taskID).Read("taskName", taskName, json::kIfPresent);
    const bool local = task["taskSource"].As<std::string>() == "local";
    if (!video) {
      algorithmType = kPictureAlgorithm;
    } else if (local) {
      algorithmType = kLocalVideoAlgorithm;
    }
    task.Read("status", taskStatus, json::kIfPresent);
    if (video) task.Each("smartStreamList", smartStreamList, ReadSmartStream, json::kByIteration);
  });
}

void DataCenterTaskResult::Parse(const std::string& text) {
  ReadPage(text, *this, Where::current(), [&](json::Reader root) {
    json::ReadPageCounts(root, *this)
        .Each(root["status"].IsPresent() ? "status" : "taskInfoList", taskInfoList,
              json::kOwnParse);
  });
}

void DataCenterTaskResult::ParseAnalyzeAI(const std::string& text) {
  ReadPage(text, *this, Where::current(), [&](json::Reader root) {
    root.Read("responseStatus", responseStatusStrg)
        .Read("numOfMatches", numOfMatches)
        .Read("totalMatches", totalMatches)
        .Each("MatchResults", taskInfoList,
              [](json::Reader task, TaskInfo& out) { out.ParseAnalyzeAI(task.Value()); });
  });
}

void DataCenterTaskResult::ParseAnalyzeAIOP(const std::string& text, bool video) {
  ReadPage(text, *this, Where::current(), [&](json::Reader root) {
    root.Each("Tasks", taskInfoList,
              [&](json::Reader task, TaskInfo& out) { out.ParseAnalyzeAIOP(task.Value(), video); });
  });
}

}  // namespace Orvane
