#include "Orvane/records/ai/AIOPSearchCondition.h"

#include "Base/StringUtil.h"
#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

std::string JoinedByCommas(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined.append(text).push_back(',');
  if (!joined.empty()) joined.pop_back();
  return joined;
}

/// As text, a value takes up to three lines, each with a tab for every level above it.
void ChargeIndentation(json::Reader value, std::size_t depth = 0) {
  json::Charge(3 * depth);
  value.VisitItems([&](json::Reader item) { ChargeIndentation(item, depth + 1); },
                   json::kByIteration);
}

std::string AnalysisText(json::Reader data) {
  if (data.Is<std::string>()) return data.As<std::string>();
  ChargeIndentation(data);
  return json::ToText(data.Value());
}

void ReadAlarm(json::Reader alarm, AIAlarmInfo& out) {
  alarm.Read("dateTime", out.dateTime)
      .Read("timeStamp", out.timeStamp, json::kIfPresent)
      .Read("channelID", out.channelID)
      .Read("taskID", out.taskID)
      .Read("eventType", out.eventType)
      .Read("ruleName", out.ruleName)
      .Read("confidence", out.confidence)
      .Read("url", out.url);
  // Devices escape the address as if it stood in XML.
  out.url = Base::StringUtil::StringReplace(out.url, "&amp;", "&");
  if (alarm["AIOPDataUrl"].IsPresent()) {
    alarm.Read("AIOPDataUrl", out.AIOPDataUrl);
  } else {
    out.AIOPData = AnalysisText(alarm["AIOPData"]);
  }
  alarm.Read("algorithmInfo", "algorithmId", out.algorithmId, json::kIfTyped);
}

}  // namespace

void AIOPSearchConditionCap::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    const json::Reader cap = root["SearchConditionCap"];
    cap.Read("searchID", searchID)
        .Range("searchResultPosition", searchResultPositionMin, searchResultPositionMax)
        .Read("maxResults", "@max", maxResultsMax)
        .Options("engine", engine)
        .Options("taskType", taskType)
        .Range("minConfidence", minConfidenceMin, minConfidenceMax);
    const json::Reader confidence = cap["minConfidence"];
    hasMinConfidence = confidence["@min"].IsPresent() && confidence["@max"].IsPresent();
  });
}

std::string AIOPSearchCondition::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer condition = root["SearchCondition"];
    json::WritePageWindow(condition, *this)
        .Write("searchID", searchID)
        .Write("startTime", startTime)
        .Write("endTime", endTime)
        .Each("channelID", channelID, json::kOmitEmpty)
        .WriteUnlessEmpty("ruleName", ruleName);
    if (!ruleName.empty()) return;
    condition.Write("AIOPDataUrlEnabled", AIOPDataUrlEnabled)
        .WriteUnless("minConfidence", minConfidence, -1)
        .Each("engine", engine, json::kOmitEmpty)
        .WriteUnlessEmpty("taskID", omitTaskID ? "" : JoinedByCommas(taskID))
        .WriteUnlessEmpty("algorithmId", JoinedByCommas(algorithmId))
        .WriteUnlessEmpty("taskType", taskType);
  });
}

void AIOPSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this)
        .Each("AIAlarmInfo", AIAlarmInfoList, ReadAlarm);
  });
}

}  // namespace Orvane
