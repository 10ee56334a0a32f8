#include "Orvane/records/search/VehicleTask.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

json::Reader ReadTaskStatus(json::Reader root, VehicleTaskReply& out) {
  return root.Read("requestURL", out.requestURL, json::kIfNotEmpty)
      .Read("statusCode", out.statusCode)
      .Read("statusString", out.statusString)
      .Read("subStatusCode", out.subStatusCode)
      .Read("errorCode", out.errorCode, json::kIfNotEmpty)
      .Read("errorMsg", out.errorMsg, json::kIfNotEmpty);
}

}  // namespace

void PostVehicleTask::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { ReadTaskStatus(root, *this).Read("taskID", taskID); });
}

void GetVehicleTaskProgress::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    ReadTaskStatus(root, *this).Read("progress", progress).Read("URL", URL);
  });
}

std::string VehicleTaskID::CreatJsonParser(const VehicleTaskID& task) const {
  return json::WriteDocument([&](json::Writer root) { root.Write("taskID", task.taskID); });
}

}  // namespace Orvane
