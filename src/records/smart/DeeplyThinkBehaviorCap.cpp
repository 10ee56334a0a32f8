#include "Orvane/records/smart/DeeplyThinkBehaviorCap.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadLimits(json::Reader limits, int& max, int& min) {
  limits.With(json::kIfTyped).Read("@max", max).Read("@min", min);
}

void ReadCount(json::Reader cap, DeeplyThinkBehaviorCap::Count& out) {
  ReadLimits(cap["endTime"], out.endTimeMax, out.endTimeMin);
  ReadLimits(cap["startTime"], out.startTimeMax, out.startTimeMin);
}

void ReadSearch(json::Reader cap, DeeplyThinkBehaviorCap::Search& out) {
  ReadLimits(cap["endTime"], out.endTimeMax, out.endTimeMin);
  cap.Options("eventTypes", out.eventTypes);
  ReadLimits(cap["maxResults"], out.maxResultsMax, out.maxResultsMin);
  ReadLimits(cap["searchResultPosition"], out.searchResultPositionMax, out.searchResultPositionMin);
  ReadLimits(cap["startTime"], out.startTimeMax, out.startTimeMin);
  cap.Options("dataSource", out.dataSource);
}

void ReadStatistics(json::Reader cap, DeeplyThinkBehaviorCap::Statistics& out) {
  ReadLimits(cap["endTime"], out.endTimeMax, out.endTimeMin);
  cap.Options("reportType", out.reportType);
  ReadLimits(cap["ruleID"], out.ruleIDMax, out.ruleIDMin);
  ReadLimits(cap["startTime"], out.startTimeMax, out.startTimeMin);
  ReadLimits(cap["taskID"], out.taskIDMax, out.taskIDMin);
}

}  // namespace

void DeeplyThinkBehaviorCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("CountByTask", countByTask, ReadCount)
        .Read("CountByTime", countByTime, ReadCount)
        .Read("SearchCap", searchCap, ReadSearch)
        .Read("SituationStatistics", situationStatistics, ReadStatistics)
        .Read("countByEventType", countByEventType, ReadCount);
  });
}

void SituationAnalysisCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Read("isSupportAnalysisResult", isSupportAnalysisResult);
  });
}

}  // namespace Orvane
