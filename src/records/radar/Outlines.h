#pragma once

// What the documents of alarm lines, filter lines and filter areas share.

#include <cstddef>
#include <vector>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane::radar {

inline void ReadDistances(json::Reader outline, std::vector<int>& distances) {
  outline.Each("coordinateDistance", distances, json::kIfArray | json::kSkipMistyped);
}

inline void WriteDistances(json::Writer out, const std::vector<int>& distances) {
  out.Each("coordinateDistance", distances, json::kOmitEmpty);
}

/// Appends the start point of a line, which is (0, 0) when there is none.
template <class Point, json::ReaderOf<Point> Function>
void ReadStartPoint(json::Reader line, std::vector<Point>& points, const Function& read) {
  Point start;
  read(line["StartCoordinate"], start);
  points.push_back(start);
}

/// Writes a line's first point as its start, and each further one as the end of a segment.
template <class Point, json::WriterOf<Point> Start, json::WriterOf<Point> Segment>
void WriteLinePoints(json::Writer out, const std::vector<Point>& points, const Start& writeStart,
                     const Segment& writeSegment) {
  if (!points.empty()) out.Write("StartCoordinate", points.front(), writeStart);
  for (std::size_t index = 1; index < points.size(); ++index) {
    writeSegment(out["CoordinateList"].Append(), points[index]);
  }
}

}  // namespace Orvane::radar
