#include "Orvane/records/statistics/IntersectionAnalysis.h"

#include "core/JsonPaging.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadPoint(json::Reader point, IntersectionAnalysisPoint& out) {
  point.Read("x", out.x, json::kAsDouble).Read("y", out.y, json::kAsDouble);
}

void ReadTag(json::Reader tag, IntersectionAnalysisTagIDInfo& out) {
  tag.Read("ID", out.ID)
      .Read("Point", out.Point, ReadPoint)
      .Read("iconStartPoint", out.iconStartPoint, ReadPoint)
      .Read("iconEndPoint", out.iconEndPoint, ReadPoint);
}

void ReadTraffic(json::Reader traffic, IntersectionAnalysisData& out) {
  traffic.Read("startID", out.startID).Read("endID", out.endID).Read("PDC", out.PDC);
}

}  // namespace

void IntersectionAnalysisConfig::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    Region.clear();
    const json::Reader config = root["IntersectionAnalysis"];
    config.Each("Region", Region, ReadPoint);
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
