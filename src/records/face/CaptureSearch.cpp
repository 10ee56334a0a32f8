#include "Orvane/records/face/CaptureSearch.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"

namespace Orvane {
namespace {

constexpr float kAnyTemperature = -100;

void ReadFace(json::Reader face, struTargets& out) {
  face.Read("id", out.id)
      .Read("captureTime", out.captureTime)
      .Read("captureSite", out.captureSite)
      .Read("channelId", out.channelId)
      .Read("ageGroup", out.ageGroup)
      .Read("gender", out.gender)
      .Read("glasses", out.glasses)
      .Read("smile", out.smile)
      .Read("mask", out.mask)
      .Read("beard", out.beard)
      .Read("faceExpression", out.faceExpression)
      .Read("ethnic", out.ethnic)
      .Read("isInLibrary", out.isInLibrary)
      .Read("picUrl", out.picUrl)
      .Read("subpicUrl", out.subpicUrl)
      .Read("face_rect", out.face_rect, json::kReadRectYFirstOfDoubles)
      .Read("thermometryUnit", out.thermometryUnit)
      .Read("currTemperature", out.currTemperature)
      .Read("temperatureCondition", out.temperatureCondition);
}

}  // namespace

void CaptureSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Read("progress", progress);
    if (progress == json::kSearchFinished) root.Each("targets", targets, ReadFace);
  });
}

std::string CaptureSearchDescription::CreatJsonParser(
    const CaptureSearchDescription& description) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, description)
        .Write("searchID", description.searchID)
        .WriteUnless("maxSearchResults", description.maxSearchResults, -1)
        .Write("startTime", description.startTime)
        .Write("endTime", description.endTime)
        .Each("choiceChannel", "channelID", description.choiceChannel)
        .Write("ageGroup", description.ageGroup)
        .Write("gender", description.gender)
        .Write("glasses", description.glasses)
        .WriteUnlessEmpty("smile", description.smile)
        .WriteUnlessEmpty("faceExpression", description.faceExpression)
        .Write("ethnic", description.ethnic)
        .Write("isInLibrary", description.isInLibrary)
        .Write("mask", description.mask)
        .Write("beard", description.beard)
        .Write("thermometryUnit", description.thermometryUnit)
        .WriteUnless("currTemperature", description.currTemperature, kAnyTemperature)
        .Write("temperatureCondition", description.temperatureCondition);
  });
}

}  // namespace Orvane
