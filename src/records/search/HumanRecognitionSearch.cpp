#include "Orvane/records/search/HumanRecognitionSearch.h"

#include <json/value.h>

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

/// The whole percent of a similarity as a fraction of 1.
double Fraction(float percent) {
  const bool inRange = percent > -1 && percent < 101;
  return inRange ? static_cast<int>(percent) / 100.0 : 0.0;
}

void ReadTarget(json::Reader target, HumanTargetInfo& out) {
  if (target.IsEmpty()) return;
  target.Read("monitorPointIndexCode", out.monitorPointIndexCode)
      .Read("monitorPointName", out.monitorPointName)
      .Read("captureTime", out.captureTime)
      .Read("gender", out.gender)
      .Read("glass", out.glass)
      .Read("ageGroup", out.ageGroup)
      .Read("ride", out.ride)
      .Read("bag", out.bag)
      .Read("things", out.things)
      .Read("hat", out.hat)
      .Read("jacketType", out.jacketType)
      .Read("trousersType", out.trousersType)
      .Read("jacketColor", out.jacketColor)
      .Read("trousersColor", out.trousersColor)
      .Read("hairStyle", out.hairStyle)
      .Read("mask", out.mask)
      .Read("cyclingType", out.cyclingType)
      .Read("cyclingPersonNumber", out.cyclingPersonNumber)
      .Read("similarity", out.similarity)
      .Read("targetRect", out.targetRect, json::kReadRectYFirst)
      .Read("picUrl", out.picUrl)
      .Read("subPicUrl", out.subPicUrl);
}

/// Unlike the constructor, lets a failure through, so that a bad match ends its page.
HumanTargetInfo TargetFrom(json::Reader item) {
  HumanTargetInfo target(Json::Value::nullSingleton());
  ReadTarget(item, target);
  return target;
}

}  // namespace

std::string HumanRecognitionSearch::CreatJsonParser(const HumanRecognitionSearch& request) const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("startTime", request.startTime)
        .Write("endTime", request.endTime)
        .Each("choiceChannel", "channelID", request.choiceChannel)
        .Write("similarity", Fraction(request.similarity))
        .Write("modelData", request.modelData)
        .WriteUnlessEmpty("taskID", request.taskID)
        .Write("maxResults", request.maxResults);
  });
}

void HumanRecognitionSearchTaskID::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("taskID", taskID);
    parsed = true;
  });
}

void HumanRecognitionSearchTaskIDs::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Each("TaskInfo", "taskID", taskIDs);
    parsed = true;
  });
}

void HumanRecognitionSearchProgress::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("progress", progress);
    parsed = true;
  });
}

std::string HumanSearchResultCondition::CreatJsonParser(
    const HumanSearchResultCondition& request) const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, request).Write("taskID", request.taskID);
  });
}

void HumanTargetInfo::Parse(const Json::Value& value) { json::ReadValue(value, *this, ReadTarget); }

void HumanSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("taskID", taskID);
    json::ReadPageCounts(root, *this);
    root.VisitEach("targetInfo", [&](json::Reader item) {
      // Counted by hand, as a match has no default to be read into.
      json::Charge(sizeof(HumanTargetInfo));
      targetInfo.push_back(TargetFrom(item));
    });
    parsed = true;
  });
}

}  // namespace Orvane
