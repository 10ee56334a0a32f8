#include "Orvane/records/ai/AIOPTask.h"

#include <json/value.h>

#include "core/JsonGeometry.h"
#include "core/JsonWriter.h"
#include "records/ai/RuleText.h"
#include "records/ai/TriggerTypes.h"

namespace Orvane {
namespace {

enum RuleKind { kRegion = 4, kOcr = 6, kComparison = 7, kRatio = 8, kOtherRatio = 9 };

/// The numbers that every kind of rule has.
struct RuleValues {
  int triggerType;
  int targetType;
  int minTargetNum;
  int maxTargetNum;
  int numberJudgeCondition;
  int sensitive;
  int duration;
  int triggerInterval;
  int countInterval;
  int alertConfThreshold;
  int regionValid;
};

/// The places in a rule where each kind adds members of its own.
struct RuleParts {
  json::Writer condition;
  json::Writer parameters;
  json::Writer polygon;
};

json::Writer StartPolygon(json::Writer region) {
  return region["RulePolygon"].Write("PolygonType", 2);
}

RuleParts StartRule(json::Writer config, const RuleValues& values) {
  const json::Writer rule = config["EventRule"]["RuleInfo"].Append();
  rule.Write("RuleID", 1).Write("Valid", 1).Write("TriggerType", values.triggerType);

  const json::Writer condition = rule["TriggerCondition"];
  condition.Write("TriggerConditionValid", 1)
      .Write("TargetType", values.targetType)
      .Write("TargetStatus", Json::Value(Json::arrayValue));
  condition["NumberCondition"]
      .Write("NumberConditionValid", 0)
      .Write("MinTargetNum", values.minTargetNum)
      .Write("MaxTargetNum", values.maxTargetNum)
      .Write("NumberJudgeCondition", values.numberJudgeCondition);

  const json::Writer parameters = rule["RuleParam"];
  parameters.Write("Sensitive", values.sensitive)
      .Write("Duration", values.duration)
      .Write("TriggerInterval", values.triggerInterval)
      .Write("CountInterval", values.countInterval)
      .Write("AlertConfThreshold", values.alertConfThreshold);
  parameters["MaxTriggerCondition"].Write("MaxTriggerValid", 0).Write("MaxTriggerTimes", 1);

  const json::Writer region = rule["RuleRegion"]["Region"].Append();
  region.Write("RegionId", 1).Write("CrossDirection", 0).Write("Valid", values.regionValid);
  return {condition, parameters, StartPolygon(region)};
}

void WriteUnitSquare(json::Writer polygon) {
  constexpr int kCorners[][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (const auto& [x, y] : kCorners) polygon["PolygonPoint"].Append().Write("x", x).Write("y", y);
}

void WriteIdleSizeFilter(json::Writer parameters) {
  parameters["SizeFilter"]
      .Write("SizeFilterValid", 0)
      .Write("MinWidth", 0)
      .Write("MinHeight", 0)
      .Write("MaxWidth", 1)
      .Write("MaxHeight", 1);
}

void WriteLibrary(json::Writer out, const std::string& index) {
  out.Write("LibThr", 60).Write("LibIndex", index);
}

void WriteRegionRule(json::Writer config, const AIOPTask& task, int triggerType) {
  const RuleParts rule = StartRule(config, {.triggerType = triggerType,
                                            .targetType = task.targetType,
                                            .minTargetNum = 0,
                                            .maxTargetNum = 0,
                                            .numberJudgeCondition = 1,
                                            .sensitive = 100,
                                            .duration = 0,
                                            .triggerInterval = 0,
                                            .countInterval = 8,
                                            .alertConfThreshold = 600,
                                            .regionValid = 1});
  WriteIdleSizeFilter(rule.parameters);
  rule.polygon.Each("PolygonPoint", task.regionPoints, json::kWritePoint);
}

void WriteComparisonRule(json::Writer config, const AIOPTask& task) {
  const RuleParts rule = StartRule(config, {.triggerType = kTriggerComparison,
                                            .targetType = 0,
                                            .minTargetNum = 1,
                                            .maxTargetNum = 5,
                                            .numberJudgeCondition = 1,
                                            .sensitive = 50,
                                            .duration = 1,
                                            .triggerInterval = 1,
                                            .countInterval = 5,
                                            .alertConfThreshold = 600,
                                            .regionValid = 1});
  rule.condition.Write("FilterParamValid", 0).Write("MaxTriggerValid", 0);
  rule.parameters.Write("MaxCmpNum", task.maxCmpNum)
      .Write("TopN", task.topN)
      .Each("LibInfo", task.libIndexes, WriteLibrary, json::kOmitEmpty)
      .Write("UploadSuccess", 0)
      .Write("UploadFailed", 0);
  rule.parameters["TriggerParams"].Write("TriggerMode", 0).Write("TimeInterval", 1);
  WriteIdleSizeFilter(rule.parameters);
  WriteUnitSquare(rule.polygon);
}

void WriteRatioRule(json::Writer config) {
  const RuleParts rule = StartRule(config, {.triggerType = kTriggerRatio,
                                            .targetType = 1,
                                            .minTargetNum = 1,
                                            .maxTargetNum = 4,
                                            .numberJudgeCondition = 3,
                                            .sensitive = 50,
                                            .duration = 1,
                                            .triggerInterval = 3,
                                            .countInterval = 100,
                                            .alertConfThreshold = 100,
                                            .regionValid = 0});
  rule.condition["RatioCondition"]
      .Write("MinTargetRat", 0)
      .Write("MaxTargetRat", 0.8)
      .Write("RatioJudgeCondition", 3);
  WriteUnitSquare(rule.polygon);
  WriteUnitSquare(StartPolygon(config["DetectRule"]["Region"]));
}

/// The task's rule, or null for a kind that has none.
Json::Value MakeVCAConfig(const AIOPTask& task) {
  return json::WriteValue([&](json::Writer root) {
    switch (task.ruleKind) {
      case kRegion:
        return WriteRegionRule(root["ConfigInfo"], task, kTriggerRegion);
      case kOcr:
        return WriteRegionRule(root["ConfigInfo"], task, kTriggerOcr);
      case kComparison:
        return WriteComparisonRule(root["ConfigInfo"], task);
      case kRatio:
      case kOtherRatio:
        return WriteRatioRule(root["ConfigInfo"]);
      default:
        return;
    }
  });
}

/// An entry with the task's rule for each address; none if the task has no rule.
void WriteSources(json::Writer out, const AIOPTask& task, const std::vector<std::string>& urls) {
  const Json::Value config = MakeVCAConfig(task);
  if (config.isNull()) return;
  const auto writeSource = [&](json::Writer source, const std::string& url) {
    source.Write("PID", "").Write("URL", url)["AIRuleConfig"].Write("VCA_config", config);
  };
  out.Each("URLs", urls, writeSource, json::kOmitEmpty);
}

void WriteSettings(json::Writer out, const AIOPTask& task, bool alarmTargetOverlay) {
  out.Write("taskID", task.taskID)
      .Write("engine", task.engine)
      .Write("pictureType", task.pictureType)
      .Write("alarmTargetOverlay", alarmTargetOverlay);
}

}  // namespace

std::string AIOPTask::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    WriteSettings(root, *this, alarmTargetOverlay);
    root.WriteUnlessEmpty("taskSource", taskSource);
    WriteSources(root, *this, urls);
  });
}

std::string AIOPTask::CreatJsonParser(const AIOPTask& task) const {
  return json::WriteDocument([&](json::Writer root) {
    WriteSettings(root, task, alarmTargetOverlay);
    if (task.ruleKind != kRegion) WriteSources(root, task, {std::string()});
  });
}

std::string AIOPTask::CreatAIRuleJsonParser(const AIOPTask& task) const {
  constexpr rule_text::Trigger kTrigger{.type = kTriggerDetection,
                                        .targetType = 0,
                                        .maxTargetNum = 5,
                                        .sensitive = 50,
                                        .duration = 1,
                                        .triggerInterval = 1,
                                        .countInterval = 5,
                                        .maxTriggerValid = 1};
  return R"({"AIRuleConfig": {"VCA_config": {"ConfigInfo": {)" +
         rule_text::EventRule(kTrigger, task.modelIds, task.regionPoints) +
         R"(}},"AlertIntervalList": [] } } )";
}

void AIOPTask::Parse(const std::string& text) { jsonStatus.Parse(text); }

}  // namespace Orvane
