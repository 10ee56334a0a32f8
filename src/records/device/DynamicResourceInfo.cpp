#include "Orvane/records/device/DynamicResourceInfo.h"

#include "core/JsonPaging.h"

namespace Orvane {
namespace {

void ReadResource(json::Reader resource, SingleDynamicResourceInfo& out) {
  resource.With(json::kIfPresent)
      .Read("index", out.index)
      .Read("childDevID", out.childDevID)
      .Read("childDevIndexDescription", out.childDevIndexDescription)
      .Read("childDevIndex", out.childDevIndex)
      .Read("videoResource", "status", out.videoResourceStatus)
      .Read("voiceTalkResource", "status", out.voiceTalkResourceStatus);

  bool classFound = false;
  resource.VisitEach("tags", [&](json::Reader tag) {
    if (classFound || tag["Key"].As<std::string>() != "deviceClass") return;
    tag.NotePresent("Value", classFound).Read("Value", out.deviceClass, json::kIfPresent);
  });
}

}  // namespace

std::string DynamicResourceInfoCon::MakeJson() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, *this).Write("searchID", searchID).WriteUnlessEmpty("rc", rc);
  });
}

void SingleDynamicResourceInfo::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadResource, json::kStopAtNullRoot);
}

void DynamicResourceInfoInfo::Parse(const std::string& text) {
  const auto readMatch = [&](json::Reader match) {
    const auto rc = match["rc"].As<std::string>();
    match.Each("indexList", indexList, [&](json::Reader resource, SingleDynamicResourceInfo& out) {
      json::Charge(rc.size());
      out.Parse(resource.Value());
      out.rc = rc;
    });
  };
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).VisitEach("matchResults", readMatch);
  });
}

}  // namespace Orvane
