#pragma once

// The areas, lines and points by which a lidar filters its point cloud.

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A vertex of a filter area.
struct ORVANE_API StruCoordinateAreaPoint {
  float x = 0;
  float y = 0;
};

/// A polygon that filters the point cloud.
struct ORVANE_API StruPointCloudFilterArea {
  int id = 0;
  bool enable = false;
  std::string areaName;
  std::vector<StruCoordinateAreaPoint> CoordinateList;
  std::vector<int> coordinateDistance;
};

/// Every filter area of a lidar.
struct ORVANE_API PointCloudFilterAreaCfg {
  explicit PointCloudFilterAreaCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<StruPointCloudFilterArea> PointCloudFilterAreaList;
  JsonStatus status;
};

/// One filter area.
struct ORVANE_API SinPointCloudFilterAreaCfg {
  explicit SinPointCloudFilterAreaCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// An area that is switched off goes without its name and vertices.
  std::string Make() const;

  int id = 0;
  bool enable = false;
  std::string areaName;
  std::vector<StruCoordinateAreaPoint> CoordinateList;
  std::vector<int> coordinateDistance;
  JsonStatus status;
};

/// The limits of filter areas.
struct ORVANE_API StruPointCloudFilterAreaCap {
  int idMin = 0;
  int idMax = 0;
  int maxLineSegmentNum = 0;
  bool isSptCoordinateDistance = false;
};

/// The limits of filter areas, as a lidar reports them.
struct ORVANE_API getPointCloudFilAreaCap {
  explicit getPointCloudFilAreaCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int idMin = 0;
  int idMax = 0;
  int maxLineSegmentNum = 0;
  bool isSptCoordinateDistance = false;
  JsonStatus status;
};

/// A point of a filter line.
struct ORVANE_API StruCoordinatePoint {
  float x = 0;
  float y = 0;
};

/// A line that filters the point cloud.
struct ORVANE_API StruPointCloudFilterLine {
  int id = 0;
  bool enable = false;
  std::string lineName;
  std::vector<StruCoordinatePoint> CoordinateList;  ///< The start point, then the further points.
  int ruleType = 0;
  std::vector<int> coordinateDistance;
};

/// Every filter line of a lidar, with the names in the local code page.
struct ORVANE_API PointCloudFilterLineCfg {
  explicit PointCloudFilterLineCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<StruPointCloudFilterLine> PointCloudFilterLineList;
  JsonStatus status;
};

/// One filter line, with its name in UTF-8.
struct ORVANE_API SinPointCloudFilterLineCfg {
  explicit SinPointCloudFilterLineCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// A line that is switched off goes without its name and points.
  std::string Make() const;

  int id = 0;
  bool enable = false;
  std::string lineName;
  std::vector<StruCoordinatePoint> CoordinateList;  ///< The start point, then the further points.
  int ruleType = 0;
  std::vector<int> coordinateDistance;
  JsonStatus status;
};

/// The limits of filter lines.
struct ORVANE_API StruPointCloudFilterLineCap {
  int idMin = 0;
  int idMax = 0;
  int ruleType1 = 0;  ///< The first rule type on offer.
  int ruleType2 = 0;  ///< The second.
  int maxLineSegmentNum = 0;
};

/// The limits of filter lines, as a lidar reports them.
struct ORVANE_API getPointCloudFilLineCap {
  explicit getPointCloudFilLineCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  int idMin = 0;
  int idMax = 0;
  int ruleType1 = 0;  ///< The first rule type on offer.
  int ruleType2 = 0;  ///< The second.
  int maxLineSegmentNum = 0;
  JsonStatus status;
};

/// Filter points, in the device's own notation.
struct ORVANE_API StruPointCloudFilterPoint {
  std::string coordinateList;
};

/// Every filter point of a lidar, in the device's own notation.
struct ORVANE_API PointCloudFilterPointCfg {
  explicit PointCloudFilterPointCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  std::string coordinateList;
  JsonStatus status;
};

}  // namespace Orvane
