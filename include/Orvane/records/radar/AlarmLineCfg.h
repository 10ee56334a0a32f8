#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A point in the radar's drawing plane.
struct ORVANE_API StruCoordinate {
  float positionX = 0;
  float positionY = 0;
};

/// A line in the radar's field of view that raises an alarm when it is crossed.
struct ORVANE_API StruAlarmLine {
  bool enable = false;
  int alarmLineNo = 0;
  std::string lineName;
  std::vector<StruCoordinate> CoordinateList;  ///< The start point, then the further points.
  std::vector<int> coordinateDistance;
  bool hasCoordinateDistance = false;  ///< Whether the device listed distances, even none.
  int lineSegmentDirection = 0;        ///< One value for all segments.
};

/// One alarm line. Its number is neither read nor sent.
struct ORVANE_API AlarmLineCfg {
  explicit AlarmLineCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// A line that is switched off goes without its name and points.
  std::string Make() const;

  bool enable = false;
  int alarmLineNo = 0;
  std::string lineName;
  std::vector<StruCoordinate> CoordinateList;  ///< The start point, then the further points.
  std::vector<int> coordinateDistance;
  bool hasCoordinateDistance = false;  ///< Whether the device listed distances, even none.
  int lineSegmentDirection = 0;        ///< One value for all segments.
  JsonStatus status;
};

/// Every alarm line of a radar. A line without a start point starts at (0, 0).
struct ORVANE_API AllAlarmLineCfg {
  explicit AllAlarmLineCfg(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<StruAlarmLine> AlarmLineAll;
  JsonStatus status;
};

/// A request to allow or forbid arming while a zone has a fault.
struct ORVANE_API SystemManage {
  std::string Make() const;

  bool zonesfaultArming = false;
  JsonStatus status;  ///< Never filled.
};

}  // namespace Orvane
