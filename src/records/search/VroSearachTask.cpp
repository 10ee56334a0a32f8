#include "Orvane/records/search/VroSearachTask.h"

#include <json/value.h>

#include "core/JsonGeometry.h"

namespace Orvane {
namespace {

/// Appends the items of a list that have a rectangle under `rectKey`.
void ReadTargets(json::Reader list, const char* rectKey, std::vector<VroSearachTargetRes>& out) {
  const auto append = [&](json::Reader item) {
    const json::Reader rect = item[rectKey];
    if (rect.IsPresent()) out.emplace_back(rect.Value());
  };
  list.VisitItems(append, json::kIfArray);
}

void ReadGroup(json::Reader group, VroSearachTagetInfo& out) {
  ReadTargets(group["face"], "faceRect", out.face);
  ReadTargets(group["human"], "rect", out.human);
  ReadTargets(group["vehicle"], "rect", out.vehicle);
}

}  // namespace

void VroSearchTargetRect::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, json::Guarded(json::kReadRect, json::kIfPresent),
                  json::kStopAtNullRoot);
}

Json::Value PictureDataIn::Make() const {
  return json::WriteValue([&](json::Writer picture) {
    picture.Write("dataType", dataType)
        .WriteUnlessEmpty("picData", picData)
        .WriteUnlessEmpty("URL", URL);
  });
}

std::string VroSearachTaskIn::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["TaskInfo"].Write("picture", picture, json::kOwnMake); });
}

void VroSearachTargetRes::Parse(const Json::Value& value) { rect.Parse(value); }

void VroSearachTaskOut::Parse(const std::string& text) {
  json::ReadDocument(
      text, [&](json::Reader root) { root.Each("target", target, ReadGroup, json::kIfArray); },
      json::kStopAtNullRoot);
}

}  // namespace Orvane
