#include "Orvane/records/ai/AIOPEngineInfo.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadEngine(json::Reader engine, AIOPEngine& out) {
  engine.Read("engine", out.engine).Read("status", out.status).Read("MPID", out.MPID);
}

void ReadLibrary(json::Reader library, AITargetCmpLibInfo& out) {
  library.Read("AITargetLibID", out.AITargetLibID)
      .Read("AITargetLibName", out.AITargetLibName)
      .Read("threshold", out.threshold);
}

void ReadLink(json::Reader link, AIModleLinkLibInfo& out) {
  link.Read("MPID", out.MPID).Each("AITargetLibList", "AITargetLibID", out.AITargetLibID);
}

void ReadTaskState(json::Reader task, AIOPTaskState& out) {
  task.Read("taskID", out.taskID).Read("engine", out.engine).Read("status", out.status);
}

}  // namespace

void AIOPEngineInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Each("LoadingInfoList", LoadingInfoList, ReadEngine);
  });
}

void AITargetCmpLibInfoList::Parse(const std::string& text) {
  json::ReadReply(
      text, jsonStatus,
      [&](json::Reader root) { root.Each("AITargetLibInfo", AITargetLibInfo, ReadLibrary); },
      json::kEmptyKeepsStatus);
}

void AIModleLinkLibInfoList::Parse(const std::string& text) {
  json::ReadReply(
      text, jsonStatus,
      [&](json::Reader root) {
        root.Each("ModelsLinkAITargetLibList", ModelsLinkAITargetLibList, ReadLink);
      },
      json::kEmptyKeepsStatus);
}

void AIOPAllTaskState::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root.Each("Tasks", Tasks, ReadTaskState); });
}

void AIOPSearchRuleNameList::Parse(const std::string& text) {
  json::ReadDocument(
      text, [&](json::Reader root) { root.Each("RuleNameList", "ruleName", RuleNameList); });
}

}  // namespace Orvane
