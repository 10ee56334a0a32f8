#include "Orvane/records/search/DeeplyThinkBehaviorSearch.h"

#include <utility>

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

AnalysisResult ReadFinding(json::Reader finding) {
  AnalysisResult out;
  finding.With(json::kIfTyped)
      .Read("bkImage", out.bkImage)
      .Read("customName", out.customName)
      .Read("dataSource", out.dataSource)
      .Read("dateTime", out.dateTime)
      .Read("timeStamp", out.timeStamp)
      .Read("densityLevel", out.densityLevel)
      .Read("detectionTarget", out.detectionTarget)
      .Read("eventType", out.eventType)
      .Read("framesPeopleCountingNum", out.framesPeopleCountingNum)
      .Read("monitorPointID", out.monitorPointID)
      .Read("monitorPointName", out.monitorPointName)
      .Read("personCount", out.personCount)
      .Read("ruleCustomName", out.ruleCustomName)
      .Read("ruleID", out.ruleID)
      .Read("taskID", out.taskID)
      .Read("channelID", out.channelID)
      .Read("taskName", out.taskName);
  return out;
}

bool IsCrowdWithoutSource(const AnalysisResult& finding) {
  return finding.eventType == "crowdSituationAnalysis" && finding.dataSource.empty();
}

}  // namespace

void DeeplyThinkBehaviorSearch::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.VisitEach("analysisResult", [&](json::Reader item) {
      AnalysisResult finding = ReadFinding(item);
      if (IsCrowdWithoutSource(finding)) return;
      json::Charge(sizeof(AnalysisResult));
      analysisResult.push_back(std::move(finding));
    });
    root.With(json::kIfTyped)
        .Read("numOfMatches", numOfMatches)
        .Read("responseStatusStrg", responseStatusStrg)
        .Read("totalMatches", totalMatches);
  });
}

std::string DeeplyThinkBehaviorDescription::CreatJsonParser(
    const DeeplyThinkBehaviorDescription& description) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, description)
        .Write("searchID", description.searchID)
        .Each("eventTypes", description.eventTypes)
        .Write("taskID", description.taskID)
        .Write("ruleID", description.ruleID)
        .Write("startTime", description.startTime)
        .Write("endTime", description.endTime)
        .Write("dataSource", description.dataSource);
  });
}

}  // namespace Orvane
