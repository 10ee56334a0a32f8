#include "Orvane/records/statistics/IntersectionAnalysis.h"

#include "core/JsonGeometry.h"
#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadTag(json::Reader tag, IntersectionAnalysisTagIDInfo& out) {
  tag.Read("ID", out.ID)
      .Read("Point", out.Point, json::kReadPoint)
      .Read("iconStartPoint", out.iconStartPoint, json::kReadPoint)
      .Read("iconEndPoint", out.iconEndPoint, json::kReadPoint);
}

void ReadTraffic(json::Reader traffic, IntersectionAnalysisData& out) {
  traffic.Read("startID", out.startID).Read("endID", out.endID).Read("PDC", out.PDC);
}

}  // namespace

void IntersectionAnalysisConfig::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    Region.clear();
    const json::Reader config = root["IntersectionAnalysis"];
    config.Each("Region", Region, json::kReadPoint);
    TagID.clear();
    config.Each("TagID", TagID, ReadTag);
  });
}

std::string IntersectionAnalysisCondition::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    json::WritePageWindow(root, *this)
        .Write("searchID", searchID)
        .Write("maxResultNumber", maxResultNumber)
        .Write("reportType", reportType)
        .Write("startTime", startTime)
        .Write("endTime", endTime)
        .Write("entranceID", entranceID);
  });
}

void IntersectionAnalysisResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    json::ReadPageCounts(root, *this).Each("Data", Data, ReadTraffic);
  });
}

}  // namespace Orvane
