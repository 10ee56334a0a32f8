#include "Orvane/records/radar/AlarmLineCfg.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "records/radar/Outlines.h"

namespace Orvane {
namespace {

void ReadPoint(json::Reader point, StruCoordinate& out) {
  point.With(json::kIfNumber).Read("positionX", out.positionX).Read("positionY", out.positionY);
}

/// The lines of the whole list take their coordinates as doubles, which rounds otherwise.
void ReadListedPoint(json::Reader point, StruCoordinate& out) {
  point.With(json::kIfNumber | json::kAsDouble)
      .Read("positionX", out.positionX)
      .Read("positionY", out.positionY);
}

void WritePoint(json::Writer out, const StruCoordinate& point) {
  out.Write("positionX", point.positionX).Write("positionY", point.positionY);
}

/// All that follows a line's start point. The first segment's direction stands for all of them.
template <class Line, json::ReaderOf<StruCoordinate> Function>
void ReadSegments(json::Reader line, Line& out, const Function& readPoint) {
  if (const json::Reader segments = line["CoordinateList"]; segments.IsArray()) {
    segments.Item(0).Read("lineSegmentDirection", out.lineSegmentDirection, json::kIfTyped);
    segments.Items(out.CoordinateList, readPoint);
  }
  radar::ReadDistances(line, out.coordinateDistance);
  out.hasCoordinateDistance = line["coordinateDistance"].IsArray();
}

void ReadLine(json::Reader line, StruAlarmLine& out) {
  line.With(json::kIfTyped)
      .Read("enable", out.enable)
      .Read("alarmLineNo", out.alarmLineNo)
      .Read("lineName", out.lineName);
  radar::ReadStartPoint(line, out.CoordinateList, ReadListedPoint);
  ReadSegments(line, out, ReadListedPoint);
}

}  // namespace

void AlarmLineCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader line = root["AlarmLine"];
    line.With(json::kIfTyped).Read("enable", enable).Read("lineName", lineName);
    if (line["StartCoordinate"].IsPresent()) radar::ReadStartPoint(line, CoordinateList, ReadPoint);
    ReadSegments(line, *this, ReadPoint);
  });
}

std::string AlarmLineCfg::Make() const {
  const auto writeSegment = [&](json::Writer segment, const StruCoordinate& end) {
    WritePoint(segment, end);
    segment.Write("lineSegmentDirection", lineSegmentDirection);
  };
  return json::WriteDocument([&](json::Writer root) {
    const json::Writer line = root["AlarmLine"];
    line.Write("enable", enable).WriteIf(enable, "lineName", lineName);
    if (enable) radar::WriteLinePoints(line, CoordinateList, WritePoint, writeSegment);
    radar::WriteDistances(line, coordinateDistance);
  });
}

void AllAlarmLineCfg::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("AlarmLineAll", AlarmLineAll, ReadLine, json::kIfArray);
  });
}

std::string SystemManage::Make() const {
  return json::WriteDocument(
      [&](json::Writer root) { root["Manage"].Write("zonesfaultArming", zonesfaultArming); });
}

}  // namespace Orvane
