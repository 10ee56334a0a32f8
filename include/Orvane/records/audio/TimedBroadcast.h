#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// What a broadcast plays: stored audio, or speech made from a text.
struct ORVANE_API TimedBroadcastTaskOperation {
  void Parse(const Json::Value& value);
  Json::Value Make() const;

  std::string audioSource = "customAudio";
  std::vector<int> customAudioID;
  std::string speechSynthesisContent;
  int audioLevel = 0;
  std::string voiceType = "male";
  std::string ttsLanguageType;
  int audioVolume = 100;
};

/// One time slot of a day, and what is played in it.
struct ORVANE_API TimedBroadcastTaskDayPlan {
  void Parse(const Json::Value& value);
  Json::Value Make() const;

  int planSchemeExecID = 0;  ///< 0 is not sent.
  std::string beginTime;
  std::string endTime;
  std::string playMode = "order";
  TimedBroadcastTaskOperation operation;
};

/// The time slots of one day of the week.
struct ORVANE_API TimedBroadcastTaskSchedule {
  void Parse(const Json::Value& value);
  Json::Value Make() const;

  int dayOfWeek = 0;
  std::vector<TimedBroadcastTaskDayPlan> scheduleList;
};

/// A schedule that repeats every week.
struct ORVANE_API TimedBroadcastScheduleInfo {
  explicit TimedBroadcastScheduleInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const Json::Value& value);
  Json::Value Make() const;

  std::string startTime;
  std::string stopTime;
  std::vector<TimedBroadcastTaskSchedule> weeklyScheduleList;
};

/// A schedule that repeats every day.
struct ORVANE_API TimedBroadcastDayScheduleInfo {
  explicit TimedBroadcastDayScheduleInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const Json::Value& value);
  Json::Value Make() const;

  std::string startTime;
  std::string stopTime;
  std::vector<TimedBroadcastTaskDayPlan> dailyScheduleList;
};

/// A named plan scheme. Each of its schedules is sent only when it has a start time.
struct ORVANE_API TimedBroadcastPlanInfo {
  explicit TimedBroadcastPlanInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const Json::Value& value);
  Json::Value Make() const;

  std::string planSchemeID;
  std::string planSchemeName;
  TimedBroadcastDayScheduleInfo dailyScheduleInfo;
  TimedBroadcastScheduleInfo weklyScheduleInfo;
};

/// A terminal, and the audio outputs on which it plays.
struct ORVANE_API TimedBroadcastTerminalInfo {
  Json::Value Make() const;
  std::string MakeJson() const;

  int terminalID = 1;
  std::vector<int> audioOutID;
};

/// The plan schemes that some terminals follow.
struct ORVANE_API TimedBroadcastTaskInfo {
  explicit TimedBroadcastTaskInfo(const std::string& /*ignored*/ = "") {}
  void Parse(const std::string& /*ignored*/) {}
  void Parse(Json::Value& value);
  std::string Make() const;

  std::vector<TimedBroadcastTerminalInfo> terminalInfoList;  ///< Sent, but never read.
  std::vector<TimedBroadcastPlanInfo> broadcastPlanSchemeList;
};

/// A search for plan schemes by terminal or by identifier.
struct ORVANE_API TimedBroadcastPlanSchemeSearchCon {
  std::string MakeJson() const;

  std::vector<TimedBroadcastTerminalInfo> terminalInfoList;
  std::vector<std::string> planSchemeID;
};

/// The broadcast tasks that a search found.
struct ORVANE_API TimedBroadcastFullTaskInfo {
  explicit TimedBroadcastFullTaskInfo(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  std::vector<TimedBroadcastTaskInfo> searchResultList;
};

/// How a device took one plan scheme of a task.
struct ORVANE_API TimedBroadcastTaskResInfo {
  std::string planSchemeID;
  int planSchemeExecID = 1;
  std::vector<std::string> errorType;
  std::vector<int> customAudioID;
};

/// A device's reply to a broadcast task.
struct ORVANE_API TimedBroadcastTaskRes {
  explicit TimedBroadcastTaskRes(const std::string& text = "") { Parse(text); }
  void Parse(const std::string& text);

  JsonStatus status;
  std::vector<TimedBroadcastTaskResInfo> result;
};

}  // namespace Orvane
