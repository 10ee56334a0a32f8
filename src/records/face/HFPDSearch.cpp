#include "Orvane/records/face/HFPDSearch.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadTarget(json::Reader target, LFPDTargetInfo& out) {
  target.Read("totalMatches", out.totalMatches)
      .Read("facelibDataIndex", out.facelibDataIndex)
      .Read("dateTime", out.dateTime);
}

}  // namespace

std::string HFPDSearchDescription::CreatJsonParser(const HFPDSearchDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    root["EventRecordDataDescription"]
        .Write("startTime", request.startTime)
        .Write("endTime", request.endTime)
        .Each("monitorIds", request.monitorIds, json::kOmitEmpty)
        .Write("lowestOccurrences", request.lowestOccurrences);
  });
}

void HFPDSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) { root["TaskInfo"].Read("id", id); });
}

void HFPDSearchProgress::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus,
                  [&](json::Reader root) { root["progress"].Read("value", progress); });
}

std::string LFPDSearchDescription::CreatJsonParserLFPD(const LFPDSearchDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    root["EventRecordDataDescription"]
        .Write("startTime", request.startTime)
        .Write("endTime", request.endTime);
  });
}

void LFPDSearchResult::parseLFPD(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root["LFPDSearchResult"].Each("targetInfo", targetInfo, ReadTarget);
  });
}

}  // namespace Orvane
