#pragma once

#include <string>

#include "Orvane/core/Elements.h"

namespace Orvane {

/// A span within one day.
struct ORVANE_API TimeRange {
  explicit TimeRange(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  std::string beginTime;
  std::string endTime;
};

/// The days and times that a block of a schedule can cover.
struct ORVANE_API TimeBlock {
  explicit TimeBlock(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  OptElement<std::string> dayOfWeek;
  TimeRange timeRange;
};

/// A schedule's weekly blocks, of which the first stands for all.
struct ORVANE_API TimeBlockList {
  explicit TimeBlockList(xmlNode* element = nullptr) { Parse(element); }
  /// Takes the element itself, or a sibling before it.
  void Parse(xmlNode* element);

  bool present = false;
  int size = 0;  ///< The most blocks.
  TimeBlock timeBlock;
};

/// A schedule's holiday blocks, of which the first stands for all.
struct ORVANE_API HolidayBlockList {
  explicit HolidayBlockList(xmlNode* first = nullptr) { Parse(first); }
  void Parse(xmlNode* first);

  bool present = false;
  TimeBlock timeBlock;
};

/// How the schedule of an event can be configured.
struct ORVANE_API ScheduleCap {
  explicit ScheduleCap(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  /// `command` is the SDK's number for the event's schedule capability. Fails with
  /// `kErrorNotSupported` when the reply describes nothing.
  static bool GetScheduleCapAbility(ScheduleCap& out, unsigned long command, unsigned int& error,
                                    int userId, unsigned int channel);

  bool present = false;
  std::string id;
  std::string eventType;
  std::string inputIOPortID;
  std::string outputIOPortID;
  std::string videoInputChannelID;
  TimeBlockList timeBlockList;
  HolidayBlockList holidayBlockList;
};

}  // namespace Orvane
