#include "Orvane/records/radar/RadarTracking.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadCamera(json::Reader camera, RelatedIPCEntry& out) {
  camera.With(json::kIfPresent)
      .Read("ip", out.ip)
      .Read("angle", out.angle, json::kAsDouble)
      .Read("distance", out.distance, json::kAsDouble)
      .Read("channelID", out.channelID);
}

}  // namespace

void ForceTrackAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["ForceTrackCfgCap"].Read("enable", enable, json::kIfPresent);
  });
}

void ForceTrackCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["ForceTrackCfg"].With(json::kIfPresent).Read("time", time).Read("enable", enable);
  });
}

std::string ForceTrackCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) { root["ForceTrackCfg"].Write("time", time); });
}

std::string ForceTrackCtrl::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["ForceTrackCtrl"].Write("targetID", targetID); });
}

void RaderTrackingAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    enable = root["MasterSlaveTrackingCap"]["enable"].IsPresent();
  });
}

void RaderTrackingCfg::Parse(const std::string& text) {
  json::ReadReply(text, status,
                  [&](json::Reader root) { root["MasterSlaveTracking"].Read("enable", enable); });
}

std::string RaderTrackingCfg::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["MasterSlaveTracking"].Write("enable", enable); });
}

std::string radarFieldPreviewctrlCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root["RadarFieldPreviewCtrl"]["TargetPosition"]
        .Write("positionX", positionX)
        .Write("positionY", positionY);
  });
}

void RelatedIPCInfo::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("RelatedIPCInfoList", RelatedIPCInfoList, ReadCamera);
  });
}

void VideoLinkageAbility::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader ability = root["VideoLinkageCap"];
    linkage.presetEnabled = !ability["presetEnabled"].IsEmpty();
    linkage.ZoneAssistLinkage = !ability["ZoneAssistLinkage"].IsEmpty();
  });
}

}  // namespace Orvane
