#include "Orvane/records/face/HFPDSearchFaceResult.h"

#include "core/JsonGeometry.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

/// The attributes from "gender" to the picture addresses, which both kinds of capture have.
template <class Capture>
json::Reader ReadLooks(json::Reader capture, Capture& out) {
  return capture.Read("gender", out.gender)
      .Read("glasses", out.glasses)
      .Read("smile", out.smile)
      .Read("ethnic", out.ethnic)
      .Read("mask", out.mask)
      .Read("picUrl", out.picUrl)
      .Read("subpicUrl", out.subpicUrl);
}

template <class Attribute>
void ReadAttribute(json::Reader attribute, Attribute& out) {
  attribute.Read("confidence", out.confidence).Read("value", out.value);
}

void ReadFrequentCapture(json::Reader capture, HFPDTargets& out) {
  capture.Read("id", out.id)
      .Read("captureTime", out.captureTime)
      .Read("captureSite", out.captureSite)
      .Read("monitorId", out.monitorId)
      .Read("ageGroup", out.ageGroup);
  ReadLooks(capture, out)
      .Read("face_rect", out.face_rect, json::kReadRectYFirst)
      .Read("similarity", out.similarity)
      .Read("faceExpression", "value", out.faceExpression)
      .Read("beard", "value", out.beard);
}

void ReadRareCapture(json::Reader capture, LFPDTargets& out) {
  capture.Read("id", out.id)
      .Read("captureTime", out.captureTime)
      .Read("captureSite", out.captureSite)
      .Read("channel", out.channel)
      .Read("ageGroup", out.ageGroup)
      .Read("range", out.range)
      .Read("value", out.value);
  ReadLooks(capture, out)
      .Read("rect", out.rect, json::kReadRectYFirst)
      .Read("face_rect", out.face_rect, json::kReadRectYFirst)
      .Read("similarity", out.similarity)
      .Read("faceExpression", out.faceExpression, ReadAttribute<PFDFaceExpression>)
      .Read("beard", out.beard, ReadAttribute<PFDBeard>);
}

}  // namespace

void HFPDSearchFaceResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["RecordData"].Read("progress", progress).Each("targets", targets, ReadFrequentCapture);
  });
}

void LFPDSearchFaceResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["RecordData"].Read("progress", progress).Each("targets", targets, ReadRareCapture);
  });
}

std::string LFPDDetailDescription::CreatJsonParser(const LFPDDetailDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    root["PagingCond"]
        .Write("facelibDataIndex", request.facelibDataIndex)
        .Write("FDID", request.FDID)
        .Write("PID", request.PID);
  });
}

}  // namespace Orvane
