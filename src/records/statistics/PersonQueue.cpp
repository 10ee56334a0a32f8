#include "Orvane/records/statistics/PersonQueue.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

template <class Description>
json::Writer WriteReport(json::Writer out, const Description& description) {
  const bool custom = description.reportType == "custom";
  return out.Write("reportType", description.reportType)
      .Write("startTime", description.startTime)
      .WriteIf(custom, "endTime", description.endTime)
      .WriteIf(custom, "customReportAccuracy", "day")
      .Each("RuleList", "ruleID", description.ruleID);
}

auto RangeWriter(const char* minKey, const char* maxKey) {
  return [=](json::Writer out, const PersonQueueDescriptionSet& range) {
    out.WriteUnless(minKey, range.minValue, PersonQueueDescriptionSet::kUnbounded)
        .WriteUnless(maxKey, range.maxValue, PersonQueueDescriptionSet::kUnbounded);
  };
}

/// Appends the number of each rule, and visits the ranges that the rule lists under `rangesKey`.
void ReadRules(json::Reader result, std::vector<unsigned int>& ruleIds, const char* rangesKey,
               FunctionRef<void(json::Reader)> visitRange) {
  result.VisitEach("RuleList", [&](json::Reader rule) {
    ruleIds.push_back(rule["ruleID"].As<unsigned int>());
    rule.VisitEach(rangesKey, visitRange);
  });
}

/// The number that each item of a list holds under `itemKey`.
std::vector<unsigned int> Column(json::Reader range, const char* key, const char* itemKey) {
  std::vector<unsigned int> numbers;
  range.Each(key, itemKey, numbers);
  return numbers;
}

}  // namespace

std::string PersonQueueCountingDescription::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteReport(root["PersonQueueCountingDescription"], *this)
        .Each("WaitTimeList", WaitTimeList, RangeWriter("minWaitTime", "maxWaitTime"));
  });
}

std::string PersonQueueTimeDescription::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteReport(root["PersonQueueTimeDescription"], *this)
        .Each("CountList", CountList, RangeWriter("minCount", "maxCount"));
  });
}

void PersonQueueCountingResult::Parse(const std::string& text) {
  count.clear();
  averageTime.clear();
  ruleID.clear();
  json::ReadReply(text, status, [&](json::Reader root) {
    ReadRules(root["PersonQueueCountingResult"], ruleID, "WaitTimeRangeList",
              [&](json::Reader range) {
                count.push_back(Column(range, "CountingInfoList", "count"));
                averageTime.push_back(Column(range, "CountingInfoList", "averageTime"));
              });
  });
}

void PersonQueueTimeResult::Parse(const std::string& text) {
  time.clear();
  ruleID.clear();
  json::ReadReply(text, status, [&](json::Reader root) {
    ReadRules(root["PersonQueueTimeResult"], ruleID, "CountRangeList",
              [&](json::Reader range) { time.push_back(Column(range, "TimeInfoList", "time")); });
  });
}

}  // namespace Orvane
