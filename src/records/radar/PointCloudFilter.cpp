#include "Orvane/records/radar/PointCloudFilter.h"

#include "Base/StringUtil.h"
#include "core/JsonGeometry.h"
#include "records/radar/Outlines.h"

namespace Orvane {
namespace {

constexpr auto kReadVertex = json::Guarded(json::kReadPoint, json::kIfNumber | json::kAsDouble);
/// Only the walk of a single line takes its coordinates as floats.
constexpr auto kReadFloatVertex = json::Guarded(json::kReadPoint, json::kIfNumber);

template <class Area>
void ReadArea(json::Reader area, Area& out) {
  area.With(json::kIfTyped)
      .Read("id", out.id)
      .Read("enable", out.enable)
      .Read("areaName", out.areaName)
      .Each("CoordinateList", out.CoordinateList, kReadVertex, json::kIfArray);
  radar::ReadDistances(area, out.coordinateDistance);
}

template <class Line, class Function>
void ReadLine(json::Reader line, Line& out, const Function& readVertex) {
  line.With(json::kIfTyped)
      .Read("id", out.id)
      .Read("enable", out.enable)
      .Read("lineName", out.lineName);
  radar::ReadStartPoint(line, out.CoordinateList, kReadVertex);
  line.Each("CoordinateList", out.CoordinateList, readVertex, json::kIfArray)
      .Read("ruleType", out.ruleType, json::kIfTyped);
  radar::ReadDistances(line, out.coordinateDistance);
}

void ReadListedLine(json::Reader line, StruPointCloudFilterLine& out) {
  ReadLine(line, out, kReadVertex);
  out.lineName = Base::UTF8ToLocal(out.lineName);
}

}  // namespace

void PointCloudFilterAreaCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("PointCloudFilterAreaList", PointCloudFilterAreaList,
              ReadArea<StruPointCloudFilterArea>, json::kIfArray);
  });
}

void SinPointCloudFilterAreaCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) { ReadArea(root, *this); });
}

std::string SinPointCloudFilterAreaCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("id", id).Write("enable", enable).WriteIf(enable, "areaName", areaName);
    if (enable) root.Each("CoordinateList", CoordinateList, json::kWritePoint, json::kOmitEmpty);
    radar::WriteDistances(root, coordinateDistance);
  });
}

void getPointCloudFilAreaCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.With(json::kIfTyped)
        .Range("id", idMin, idMax)
        .Read("maxLineSegmentNum", maxLineSegmentNum)
        .Read("isSptCoordinateDistance", isSptCoordinateDistance);
  });
}

void PointCloudFilterLineCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("PointCloudFilterLineList", PointCloudFilterLineList, ReadListedLine, json::kIfArray);
  });
}

void SinPointCloudFilterLineCfg::Parse(const std::string& text) {
  json::ReadReply(text, status,
                  [&](json::Reader root) { ReadLine(root, *this, kReadFloatVertex); });
}

std::string SinPointCloudFilterLineCfg::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("id", id)
        .Write("enable", enable)
        .WriteIf(enable, "lineName", lineName)
        .Write("ruleType", ruleType);
    if (enable) radar::WriteLinePoints(root, CoordinateList, json::kWritePoint, json::kWritePoint);
    radar::WriteDistances(root, coordinateDistance);
  });
}

void getPointCloudFilLineCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.With(json::kIfTyped)
        .Range("id", idMin, idMax)
        .Read("maxLineSegmentNum", maxLineSegmentNum);
    const json::Reader types = root["ruleType"];
    if (!types.IsArray()) return;
    if (types.Item(0).Is<int>()) ruleType1 = types.Item(0).As<int>();
    if (types.Item(1).Is<int>()) ruleType2 = types.Item(1).As<int>();
  });
}

void PointCloudFilterPointCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Read("coordinateList", coordinateList, json::kIfTyped);
  });
}

std::string PointCloudFilterPointCfg::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("coordinateList", coordinateList); });
}

}  // namespace Orvane
