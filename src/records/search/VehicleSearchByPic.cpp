#include "Orvane/records/search/VehicleSearchByPic.h"

#include "Orvane/core/Text.h"
#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "core/JsonReader.h"

namespace Orvane {
namespace {

void ReadTarget(json::Reader target, VehicleSearchByPicTarget& out) {
  target.Read("captureTime", out.captureTime, json::kIfPresent)
      .Read("picUrl", out.picUrl, json::kIfPresent)
      .Read("subPicUrl", out.subPicUrl)
      .Read("targetRect", out.targetRect, json::Guarded(json::kReadRect, json::kIfPresent),
            json::kIfPresent)
      .Read("similarity", out.similarity, json::kIfPresent);
  // A number too is taken through its text, so 12.7 gives 12.
  if (const json::Reader code = target["monitorPointIndexCode"]; code.IsPresent()) {
    out.monitorPointIndexCode = StringTo<int>(code.As<std::string>());
  }
}

}  // namespace

void VehicleSearchByPicTaskID::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root.Read("taskID", taskID, json::kIfNotEmpty); });
}

void VehicleSearchByPicProgress::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) { root.Read("progress", progress); });
}

void VehicleSearchByPicResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Each("targetInfo", targetInfo, ReadTarget);
  });
}

}  // namespace Orvane
