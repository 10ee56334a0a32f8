#include "Orvane/records/alarm/FireControlCap.h"

#include "core/JsonReader.h"
#include "core/Words.h"

namespace Orvane {
namespace {

constexpr Word<int> kGasStates[] = {
    {"preheating", 1}, {"preheated", 2}, {"expired", 3}, {"abnormal", 4}};
constexpr Word<int> kSensorStates[] = {{"abnormal", 1}};

/// "normal", like any word that is not listed, is 0.
int StateOf(json::Reader sensor, std::span<const Word<int>> states) {
  return Vocabulary<int>{states}.Find(sensor["status"].As<std::string>()).value_or(0);
}

void ReadDetector(json::Reader detector, DetectorRunningStatus& out) {
  out.gas = StateOf(detector["Gas"], kGasStates);
  out.temperature = StateOf(detector["Temperature"], kSensorStates);
  out.smoke = StateOf(detector["Smoke"], kSensorStates);
  out.shelter = StateOf(detector["Shelter"], kSensorStates);
  out.motion = StateOf(detector["Motion"], kSensorStates);
  out.tamper = StateOf(detector["Tamper"], kSensorStates);
}

void AppendInfo(json::Reader entry, std::vector<SingleDetectorInfo>& list) {
  const json::Reader info = entry["DetectorInfo"].With(json::kIfPresent);
  if (!info.IsPresent()) return;
  SingleDetectorInfo detector;
  info.Read("id", detector.id).Read("detectorVersion", detector.detectorVersion);
  list.push_back(std::move(detector));
}

}  // namespace

void FireControlCap::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["FireControlCap"]
        .With(json::kIfPresent)
        .Read("isSupportDetectorStatus", isSupportDetectorStatus)
        .Read("isSupportDetectorInfo", isSupportDetectorInfo);
  });
}

void DetectorStates::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Each("List", "DetectorStatus", detectors, ReadDetector);
  });
}

void FireControlDetectorInfos::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.VisitEach(
        "List", [&](json::Reader entry) { AppendInfo(entry, detectors); }, json::kIfArray);
  });
}

}  // namespace Orvane
