#include "Orvane/records/face/HFPDCollision.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadParameters(json::Reader parameters, HFPDCollisionDescription& out) {
  parameters.Read("startTime", out.startTime)
      .Read("endTime", out.endTime)
      .Read("captureTimeInterval", out.captureTimeInterval)
      .Read("similarity", out.similarity)
      .Read("occurrences", out.occurrences);
}

void ReadTask(json::Reader task, HFPDCollisionTask& out) {
  task.Read("id", out.id).Read("DetailedInformation", out.DetailedInformation, ReadParameters);
}

}  // namespace

std::string HFPDCollisionDescription::CreatJsonParser(
    const HFPDCollisionDescription& description) const {
  return json::WriteDocument([&](json::Writer root) {
    root["CaptureLibCollisionDescription"]
        .Write("startTime", description.startTime)
        .Write("endTime", description.endTime)
        .Write("captureTimeInterval", description.captureTimeInterval)
        .Write("similarity", description.similarity)
        .Write("occurrences", description.occurrences);
  });
}

void HFPDCollisionTaskInfo::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) { root["TaskInfo"].Read("id", id); });
}

void HFPDCaptureLibCollisionTask::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    CaptureLibCollisionTask.clear();
    root.Each("CaptureLibCollisionTask", CaptureLibCollisionTask, ReadTask);
  });
}

}  // namespace Orvane
