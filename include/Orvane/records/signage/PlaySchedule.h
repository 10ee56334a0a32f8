#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// A schedule that repeats every day.
struct ORVANE_API DailySchedule {
  explicit DailySchedule(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> playSpanList{"size"};
};

/// One day of a weekly schedule.
struct ORVANE_API Day {
  explicit Day(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  int id = -1;  ///< -1 until it is reported.
  OptElement<std::string> dayOfWeek;
  AttrElement<int> playSpanList{"size"};
};

/// The days of a weekly schedule, of which the first stands for all.
struct ORVANE_API DayList {
  explicit DayList(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  Day day;
};

/// A schedule that repeats every week.
struct ORVANE_API WeeklySchedule {
  explicit WeeklySchedule(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> dayListSize{"size"};
  DayList dayList;
};

/// A schedule of freely chosen spans.
struct ORVANE_API SelfDefineSchedule {
  explicit SelfDefineSchedule(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> selfDefineList{"size"};
};

/// A schedule that plays programs in a loop.
struct ORVANE_API LoopSchedule {
  explicit LoopSchedule(xmlNode* element = nullptr) { Parse(element); }
  void Parse(xmlNode* element);

  bool present = false;
  AttrElement<int> programNoList{"size"};
  AttrElement<int> loopTimeSpanList{"size"};
};

/// What a schedule for playing programs may hold.
struct ORVANE_API PlaySchedule {
  explicit PlaySchedule(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);
  void Parse(xmlNode* first);

  static bool GetScheduleAbility(PlaySchedule& out, unsigned int& error, int userId);

  bool present = false;
  int id = -1;  ///< -1 until it is reported.
  AttrElement<int> scheduleName{"max"};
  AttrElement<int> scheduleRemarks{"max"};
  OptElement<std::string> scheduleType;
  OptElement<std::string> approveState;
  AttrElement<int> approveRemarks{"max"};
  OptElement<std::string> shareProperty;
  DailySchedule dailySchedule;
  WeeklySchedule weeklySchedule;
  SelfDefineSchedule selfDefineSchedule;
  LoopSchedule loopSchedule;
};

}  // namespace Orvane
