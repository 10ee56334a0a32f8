#include "Orvane/records/radar/AlarmLineRuleCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadRule(json::Reader rule, AlarmLineRuleCfg& out) {
  rule.With(json::kIfTyped)
      .Read("alarmLineRuleNo", out.alarmLineRuleNo)
      .Read("alarmLineNo1", out.alarmLineNo1)
      .Read("alarmLineNo2", out.alarmLineNo2)
      .Read("ruleType", out.ruleType)
      .Read("distance", out.distance);
}

}  // namespace

std::string AlarmLineRuleCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["AlarmRule"]
        .Write("alarmLineNo1", alarmLineNo1)
        .Write("alarmLineNo2", alarmLineNo2)
        .Write("ruleType", ruleType)
        .Write("distance", distance);
  });
}

void allAlarmLineRuleCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["AlarmRuleAll"].Each("RuleList", RuleList, ReadRule, json::kIfArray);
  });
}

}  // namespace Orvane
