#include "Orvane/records/ai/AIOPPictureTask.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "records/ai/RuleText.h"
#include "records/ai/TriggerTypes.h"

namespace Orvane {
namespace {

std::string Algorithm(const std::string& id) {
  return R"({"targetType": "6","analysisType" : "1,2","analysisSourceType" : "picture",)"
         R"("algorithmID" : )" +
         rule_text::Quoted(id) + '}';
}

/// A task in which every picture has the same rule.
std::string TaskBody(const AIOPPictureTask& task, const std::string& aiRule) {
  const auto picture = [&](const std::string& url) {
    return R"({"URL": )" + rule_text::Quoted(url) + R"(,"rule": {"AIRule": )" + aiRule + "}}";
  };
  return R"({"TaskInfo": {"algorithm" : )" + rule_text::Array(task.algorithmIDs, Algorithm) +
         R"(,"picture": )" + rule_text::Array(task.urls, picture) +
         R"(,"taskPriority":50,"destination":[],"taskName":"111"}})";
}

/// A rule that looks only inside the task's region.
std::string RegionRule(const AIOPPictureTask& task, int triggerType) {
  const rule_text::Trigger trigger{.type = triggerType, .targetType = 1};
  return R"({"VCA_config": {"ConfigInfo": {"DetectRule": {"Region": {)" +
         rule_text::Polygon(task.regionPoints) + "}}," +
         rule_text::EventRule(trigger, task.modelIds, task.regionPoints) + "}}}";
}

std::string DetectionRule(const AIOPPictureTask& task) {
  const rule_text::Trigger trigger{.type = kTriggerDetection, .targetType = 0};
  return R"({"VCA_config": {"ConfigInfo": {)" +
         rule_text::EventRule(trigger, task.modelIds, task.regionPoints) + "}} }";
}

}  // namespace

void AIOPPicTaskInfoCap::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root["PictureCap"]
        .With(json::kIfPresent)
        .Read("highResolutionPicSize", highResolutionPicSize)
        .Read("maxSize", maxSize)
        .Read("MaxResolution", "width", width)
        .Read("MaxResolution", "height", height);
  });
}

std::string AIOPPic2Device::CreatJsonParser(const AIOPPic2Device& upload) const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("storageType", upload.storageType); });
}

void AIOPPic2Device::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root.Read("URL", URL, json::kIfPresent); });
}

std::string AIOPPictureTask::CreatOCRJsonParser(const AIOPPictureTask& task) const {
  return TaskBody(task, RegionRule(task, kTriggerOcr));
}

std::string AIOPPictureTask::CreatJsonParser(const AIOPPictureTask& task) const {
  return TaskBody(task, RegionRule(task, kTriggerPlain));
}

std::string AIOPPictureTask::CreatDetectJsonParser(const AIOPPictureTask& task) const {
  return TaskBody(task, DetectionRule(task));
}

std::string AIOPPictureTask::CreatDeleteTaskJsonParser(const AIOPPictureTask& task) const {
  return json::WriteDocument(
      [&](json::Writer root) { root["taskInfo"].Append().Write("taskID", task.taskID); });
}

void AIOPPictureTask::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("taskInfo", "taskID", taskID, json::kIfPresent);
  });
}

}  // namespace Orvane
