#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Elements.h"
#include "Orvane/core/OptionTypes.h"

namespace Orvane {

/// A resolution at which pictures can be captured.
struct ORVANE_API ResolutionEntry {
  explicit ResolutionEntry(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string resolutionName;
  int index = 0;
};

/// The intervals allowed between captures, given by bounds, by a list, or by both.
struct ORVANE_API IntervalElement {
  void Parse(xmlNode* element);

  bool present = false;
  MinMaxElement range;
  OptElement<int> options;
};

/// What can trigger captures when a whole day is scheduled at once.
struct ORVANE_API CaptureDayCap {
  explicit CaptureDayCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<CaptureType::Type> captureType;
};

/// How many time slots a day has, and what can trigger captures in each.
struct ORVANE_API CaptureSlotCap {
  explicit CaptureSlotCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  unsigned int slotNum = 0;
  std::vector<CaptureType::Type> captureType;
};

/// All-day capture on a day of the week.
struct ORVANE_API DayCapture : CaptureDayCap {
  using CaptureDayCap::CaptureDayCap;
};

/// Capture in time slots on a day of the week.
struct ORVANE_API TimeSlot : CaptureSlotCap {
  using CaptureSlotCap::CaptureSlotCap;
};

/// All-day capture on a holiday.
struct ORVANE_API HolidayDay : CaptureDayCap {
  using CaptureDayCap::CaptureDayCap;
};

/// Capture in time slots on a holiday.
struct ORVANE_API HolidayTimeSlot : CaptureSlotCap {
  using CaptureSlotCap::CaptureSlotCap;
};

/// How a channel can capture pictures at intervals.
struct ORVANE_API TimingCap {
  explicit TimingCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool captureParamCapable = false;  ///< A resolution, an interval or its unit was reported.
  bool scheduleCapable = false;      ///< A duration, a day or a time slot was reported.
  std::vector<ResolutionEntry> resolutionEntry;
  std::string intervalUnit;
  IntervalElement interval;
  MinMaxElement recorderDuration;
  DayCapture dayCapture;
  TimeSlot timeSlot;
  HolidayDay holidayDay;
  HolidayTimeSlot holidayTimeSlot;
};

/// How a channel can capture pictures when an event occurs.
struct ORVANE_API EventCap {
  enum EventType : int { kMotion, kHide, kLoss, kPir, kWireless, kCallHelp };

  explicit EventCap(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::vector<EventType> eventType;
  std::vector<ResolutionEntry> resolutionEntry;
  std::string intervalUnit;
  IntervalElement interval;
  MinMaxElement capTimes;
  OptElement<int> eventCapChan;
  OptElement<int> alarmInCapChan;
};

/// How a channel can capture pictures on its own.
struct ORVANE_API SchedCapture {
  explicit SchedCapture(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  bool captureParamCapable = false;  ///< For captures at intervals or on events.
  bool scheduleCapable = false;
  TimingCap timingCap;
  EventCap eventCap;
};

}  // namespace Orvane
