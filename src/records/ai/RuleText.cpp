#include "records/ai/RuleText.h"

#include "core/JsonWriter.h"
#include "core/Log.h"
#include "core/Scalars.h"

namespace Orvane::rule_text {
namespace {

std::string Point(const AlarmRegionPoint& point) {
  return R"({"x":)" + FixedText(point.x) + R"(,"y":)" + FixedText(point.y) + '}';
}

std::string TargetStatus(const std::string& modelId) {
  return R"({"StatusType":0,"StatusValue" : 0,"ModelId":)" + Quoted(modelId) + '}';
}

}  // namespace

std::string Quoted(const std::string& text) {
  std::string quoted = json::WriteDocument([&](json::Writer root) { root.Assign(text); });
  quoted.pop_back();  // A document ends with a line feed.
  return quoted;
}

std::string Polygon(const std::vector<AlarmRegionPoint>& points) {
  return R"("RulePolygon" : {"PolygonType": 2,"PolygonPoint" : )" + Array(points, Point) + '}';
}

std::string EventRule(const Trigger& trigger, const std::vector<std::string>& modelIds,
                      const std::vector<AlarmRegionPoint>& points) {
  return FormatString(
      R"("EventRule": {"RuleInfo": [{ "RuleID": 1,"Valid" : 1,"TriggerType" : %d,)"
      R"("TriggerCondition" : {"TriggerConditionValid": 1,"TargetType" : %d,"TargetStatus" : %s,)"
      R"("NumberCondition" : {"NumberConditionValid": 0,"MinTargetNum" : 1,"MaxTargetNum" : %d,)"
      R"("NumberJudgeCondition" : 1}}, )"
      R"("RuleParam": {"Sensitive": %d,"Duration" : %d,"TriggerInterval" : %d,)"
      R"("CountInterval" : %d,)"
      R"("MaxTriggerCondition" : {"MaxTriggerValid": %d,"MaxTriggerTimes" : 1 }},)"
      R"("RuleRegion": {"Region": [{"RegionId": 1,"CrossDirection" : 0,%s}]} }]})",
      trigger.type, trigger.targetType, Array(modelIds, TargetStatus).c_str(), trigger.maxTargetNum,
      trigger.sensitive, trigger.duration, trigger.triggerInterval, trigger.countInterval,
      trigger.maxTriggerValid, Polygon(points).c_str());
}

}  // namespace Orvane::rule_text
