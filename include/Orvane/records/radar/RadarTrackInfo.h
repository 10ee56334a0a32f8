#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A zone to search in.
struct ORVANE_API TrackZone {
  std::string zoneText;  ///< The caller's own label, never sent.
  int zoneNo = 0;
};

/// Which tracks a search asks for.
struct ORVANE_API TrackInfoCond {
  std::string searchID;
  int searchResultPosition = 0;
  int maxResults = 0;
  std::string startTime;
  std::string endTime;
  std::vector<TrackZone> zoneList;
  std::vector<int> alarmLineNoList;
};

/// Where a target was at one time.
struct ORVANE_API TrackCoordinate {
  std::string time;
  float angle = 0;
  float distance = 0;
};

/// A camera that saw a target.
struct ORVANE_API TrackCamera {
  int id = 0;
  std::string ip;
  int port = 0;
  int channel = 0;
};

/// Whether a target raised an alarm in a warning area.
struct ORVANE_API TrailAlarmInfo {
  bool hasWarningAreaAlarm = false;
};

/// Whether a target raised an alarm at an alarm line.
struct ORVANE_API TrailAlarmLineInfo {
  bool hasAlarmTriggeredByAlarmLine = false;
};

/// One target's track. A search leaves its two lists of alarms empty.
struct ORVANE_API TrackInfoItem {
  int targetID = 0;
  std::string targetType;
  std::vector<TrackCoordinate> CoordinateList;
  std::vector<TrackCamera> CameraList;
  std::vector<TrailAlarmInfo> AlarmInfoList;
  std::vector<TrailAlarmLineInfo> AlarmLineInfoList;
};

/// One page of the tracks that a search found.
struct ORVANE_API TrackInfoResult {
  std::string searchID;
  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  std::vector<TrackInfoItem> InfoList;
};

/// A search for tracks: `Make` sends `cond`, and `Parse` fills `result`.
struct ORVANE_API RadarTrackInfo {
  explicit RadarTrackInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  std::string Make() const;

  TrackInfoResult result;
  TrackInfoCond cond;
  JsonStatus status;
};

/// The limits of a search for tracks. The limits that are texts hold decimal numbers.
struct ORVANE_API RadarTackInfoAbility {
  explicit RadarTackInfoAbility(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  /// Never sent, so the body is empty.
  std::string Make() const { return {}; }

  std::string searchIDMin;
  std::string searchIDMax;
  std::string searchResultPositionMin;
  std::string searchResultPositionMax;
  std::string maxResultsMin;
  std::string maxResultsMax;
  std::string startTimeMin;
  std::string startTimeMax;
  std::string endTimeMin;
  std::string endTimeMax;
  int alarmLineRuleNoMin = 0;
  int alarmLineRuleNoMax = 0;
  std::vector<std::string> zoneTypeOpt;
  int maxSize = 0;
  int targetIDMin = 0;
  int targetIDMax = 0;
  std::vector<std::string> targetTypeOpt;
  int maxCoordinateNum = 0;
  JsonStatus status;
};

}  // namespace Orvane
