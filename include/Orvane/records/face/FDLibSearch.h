#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A span of time in which attendance is taken.
struct ORVANE_API Schedules {
  std::string startTime;
  std::string endTime;
  std::vector<int> dayOfWeek;  ///< As the device numbers the days.
};

/// A person to look for: a face library and an entry in it.
struct ORVANE_API MatchFace {
  std::string FDID;
  std::string PID;
};

/// When and of whom attendance is taken.
struct ORVANE_API Attendance {
  std::vector<Schedules> schedules;
  std::vector<MatchFace> matchFace;
  std::string type;  ///< Only with "attendance" are the days of the week sent.
};

/// A search for the captured faces that matched persons of a face library.
struct ORVANE_API FDLibSearchDescription {
  explicit FDLibSearchDescription(const std::string& /*ignored*/ = "") {}
  /// The body for `description`, in the form that this record's `attendanceEnabled` selects.
  std::string CreatJsonParser(const FDLibSearchDescription& description) const;

  std::string searchID;
  int searchResultPosition = 0;
  int maxResultNumber = 0;  ///< -1 is not sent.
  int maxResults = 0;
  std::string FDID;
  std::string cameraID;
  std::string snapStartTime;
  std::string snapEndTime;
  Attendance attendance;
  bool attendanceEnabled = false;  ///< Sends the attendance's type, and "+08:00" after its times.
};

/// One day of a person's attendance.
struct ORVANE_API DaliyList {
  int id = 0;
  std::string date;
  int numbers = 0;
};

/// The days on which a person did and did not check in.
struct ORVANE_API CheckIn {
  int checkInDay = 0;
  int nocheckInDay = 0;
};

/// How often a person was in each state of attendance.
struct ORVANE_API AttendStatus {
  int normal = 0;
  int late = 0;
  int leaveEarly = 0;
  int absenteeism = 0;
  int withOutAttend = 0;
  float abnormalRate = 0;
};

/// The attendance statistics of one person.
struct ORVANE_API AttendanceResult {
  int totalNumbers = 0;
  std::vector<DaliyList> daliyList;
  std::vector<CheckIn> checkIn;
  std::vector<AttendStatus> attendStatus;
};

/// One library picture of a person.
struct ORVANE_API FaceData {
  std::string bl_picurl;
};

/// A person of a face library whom a captured face matched.
struct ORVANE_API HumanData {
  std::string human_name;
  std::string FDID;
  std::vector<FaceData> face_data;
  AttendanceResult attendance;
};

/// A captured face and the persons that it matched.
struct ORVANE_API FDLibMatchList {
  std::string face_picurl;
  std::string monitorId;
  std::string alarm_date;
  std::vector<HumanData> human_data;
};

/// One page of the faces that a face-library search found.
struct ORVANE_API FDLibSearchResult {
  explicit FDLibSearchResult(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::string responseStatusStrg;  ///< "MORE" while further pages follow.
  int numOfMatches = 0;
  int totalMatches = 0;
  int progress = 0;  ///< Matches are read only at exactly 100.
  std::vector<FDLibMatchList> MatchList;
  JsonStatus jsonStatus;
};

}  // namespace Orvane
