#include "Orvane/records/search/SafetyHelmetSearch.h"

#include "records/search/DetectionSearch.h"

namespace Orvane {
namespace {

std::string ContrastResult(const HatSearchParam& request) {
  if (!request.faceContrastResult.empty()) return request.faceContrastResult;
  return request.name.empty() && request.FDLibList.empty() ? "all" : "success";
}

void WriteLibrary(json::Writer out, const std::string& id) { out.Write("FDID", id); }

void ReadCoordinate(json::Reader coordinate, int& out) { out = ClampToInt(coordinate.As<float>()); }

void ReadRect(json::Reader rect, SafetyHelmetRect& out) {
  rect.Read("targetID", out.targetID)
      .Read("height", out.height, ReadCoordinate)
      .Read("width", out.width, ReadCoordinate)
      .Read("x", out.x, ReadCoordinate)
      .Read("y", out.y, ReadCoordinate);
}

void ReadFace(json::Reader face, SafetyHelmetFace& out) {
  face.With(json::kIfPresent)
      .Read("FDID", out.FDID)
      .Read("FPID", out.FPID)
      .Read("name", out.name)
      .Read("certificateType", out.certificateType)
      .Read("certificateNumber", out.certificateNumber)
      .Read("caputureFacePicURL", out.caputureFacePicURL, json::kAlways)
      .Read("libFacePicURL", out.libFacePicURL);
}

void ReadTarget(json::Reader target, SafetyHelmetData& out) {
  target.Read("time", out.time)
      .Read("channel", out.channel)
      .Read("imageName", out.imageName, json::kIfPresent)
      .Read("backgroundImageURL", out.backgroundImageURL);
  target["Target"].Each("Rect", out.Rect, ReadRect).Each("face", out.face, ReadFace);
  target.Read("status", out.status, json::kIfTyped);
}

}  // namespace

std::string HatSearchParam::CreateJsonParser(const HatSearchParam& request) const {
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer description = detection::WriteDescription(root, request);
    if (!request.extendedConditions) return;
    detection::WriteScope(description, request)
        .Write("faceContrastResult", ContrastResult(request))
        .WriteUnlessEmpty("name", request.name)
        .WriteUnlessEmpty("status", request.status)
        .Each("FDLibList", "FDLib", request.FDLibList, WriteLibrary, json::kOmitEmpty);
  });
}

void SafetyHelmetResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root["SearchResult"], *this).Each("targets", targets, ReadTarget);
  });
}

}  // namespace Orvane
