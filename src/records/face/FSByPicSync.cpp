#include "Orvane/records/face/FSByPicSync.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"

namespace Orvane {
namespace {

double Fraction(unsigned int percent) { return percent <= 100 ? percent / 100.0 : 0.0; }

void ReadMatch(json::Reader match, struFSByPicSyncTargets& out) {
  match.Read("id", out.id)
      .With(json::kIfPresent)
      .Read("captureTime", out.captureTime)
      .Read("ageGroup", out.ageGroup)
      .Read("gender", out.gender)
      .Read("glasses", out.glasses)
      .Read("smile", out.smile)
      .Read("mask", out.mask)
      .Read("ethnic", out.ethnic)
      .Read("beard", out.beard)
      .Read("faceExpression", out.faceExpression)
      .Read("picUrl", out.picUrl)
      .Read("subpicUrl", out.subpicUrl, json::kAlways)
      .Read("rect", out.rect, json::Guarded(json::kReadRectYFirst, json::kIfPresent))
      .Read("similarity", out.similarity)
      .Read("channelID", out.channelID)
      .Read("thermometryUnit", out.thermometryUnit)
      .Read("currTemperature", out.currTemperature)
      .Read("temperatureCondition", out.temperatureCondition);
}

}  // namespace

std::string FSByPicSyncDescription::CreatJsonParser(
    const FSByPicSyncDescription& description) const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("startTime", description.startTime)
        .Write("endTime", description.endTime)
        .Each("choiceChannel", "channelID", description.choiceChannel)
        .Write("similarityMin", Fraction(description.similarityMin))
        .Write("similarityMax", Fraction(description.similarityMax))
        .Write("modelMaxNum", description.modelMaxNum)
        .Write("targetModelData", description.targetModelData);
  });
}

void FSByPicSyncTaskID::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) { root.Read("taskID", taskID); });
}

void FSByPicSyncGetProgress::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("taskID", taskID)
        .Read("progress", progress)
        .Read("analysisModelNum", analysisModelNum);
  });
}

std::string FSByPicSyncResultDescription::CreatJsonParser(
    const FSByPicSyncResultDescription& description) const {
  return json::WriteDocument([&](json::Writer root) { json::WritePageWindow(root, description); });
}

void FSByPicSyncResult::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Each("targets", targets, ReadMatch);
  });
}

}  // namespace Orvane
