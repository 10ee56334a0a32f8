#include "Orvane/records/audio/TimedBroadcast.h"

#include <json/value.h>

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadTask(json::Reader task, TimedBroadcastTaskInfo& out) {
  task.Each("broadcastPlanSchemeList", out.broadcastPlanSchemeList, json::kOwnParse);
}

void ReadResult(json::Reader result, TimedBroadcastTaskResInfo& out) {
  result.With(json::kIfPresent)
      .Read("planSchemeExecID", out.planSchemeExecID)
      .Read("planSchemeID", out.planSchemeID)
      .Each("errorType", out.errorType, json::kByIteration)
      .Each("customAudioID", out.customAudioID);
}

}  // namespace

void TimedBroadcastTaskOperation::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader operation) {
    operation.With(json::kIfPresent)
        .Read("audioSource", audioSource)
        .Read("speechSynthesisContent", speechSynthesisContent)
        .Read("audioLevel", audioLevel)
        .Read("voiceType", voiceType)
        .Read("audioVolume", audioVolume)
        .Each("customAudioID", customAudioID)
        .Read("TTSLanguageType", ttsLanguageType);
  });
}

Json::Value TimedBroadcastTaskOperation::Make() const {
  return json::WriteValue([&](json::Writer operation) {
    operation.Write("audioSource", audioSource)
        .Each("customAudioID", customAudioID, json::kOmitEmpty)
        .WriteUnlessEmpty("speechSynthesisContent", speechSynthesisContent)
        .Write("audioLevel", audioLevel)
        .Write("audioVolume", audioVolume)
        .Write("voiceType", voiceType)
        .WriteUnlessEmpty("TTSLanguageType", ttsLanguageType);
  });
}

void TimedBroadcastTaskDayPlan::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader slot) {
    slot.With(json::kIfPresent)
        .Read("planSchemeExecID", planSchemeExecID)
        .Read("beginTime", beginTime)
        .Read("endTime", endTime)
        .Read("playMode", playMode)
        .Read("operation", operation, json::kOwnParse);
  });
}

Json::Value TimedBroadcastTaskDayPlan::Make() const {
  return json::WriteValue([&](json::Writer slot) {
    slot.WriteUnless("planSchemeExecID", planSchemeExecID, 0)
        .Write("beginTime", beginTime)
        .Write("endTime", endTime)
        .Write("playMode", playMode)
        .Write("operation", operation, json::kOwnMake);
  });
}

void TimedBroadcastTaskSchedule::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader day) {
    day.With(json::kIfPresent)
        .Read("dayOfWeek", dayOfWeek)
        .Each("scheduleList", scheduleList, json::kOwnParse);
  });
}

Json::Value TimedBroadcastTaskSchedule::Make() const {
  return json::WriteValue([&](json::Writer day) {
    day.Write("dayOfWeek", dayOfWeek).Each("scheduleList", scheduleList, json::kOwnMake);
  });
}

void TimedBroadcastScheduleInfo::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader schedule) {
    schedule.With(json::kIfPresent)
        .Read("startTime", startTime)
        .Read("stopTime", stopTime)
        .Each("weeklyScheduleList", weeklyScheduleList, json::kOwnParse);
  });
}

Json::Value TimedBroadcastScheduleInfo::Make() const {
  return json::WriteValue([&](json::Writer schedule) {
    schedule.WriteUnlessEmpty("startTime", startTime)
        .WriteUnlessEmpty("stopTime", stopTime)
        .Each("weeklyScheduleList", weeklyScheduleList, json::kOwnMake, json::kOmitEmpty);
  });
}

void TimedBroadcastDayScheduleInfo::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader schedule) {
    schedule.With(json::kIfPresent)
        .Read("startTime", startTime)
        .Read("stopTime", stopTime)
        .Each("dailyScheduleList", dailyScheduleList, json::kOwnParse);
  });
}

Json::Value TimedBroadcastDayScheduleInfo::Make() const {
  return json::WriteValue([&](json::Writer schedule) {
    schedule.WriteUnlessEmpty("startTime", startTime)
        .WriteUnlessEmpty("stopTime", stopTime)
        .Each("dailyScheduleList", dailyScheduleList, json::kOwnMake, json::kOmitEmpty);
  });
}

void TimedBroadcastPlanInfo::Parse(const Json::Value& value) {
  json::ReadValue(value, [&](json::Reader plan) {
    plan.With(json::kIfPresent)
        .Read("planSchemeID", planSchemeID)
        .Read("planSchemeName", planSchemeName)
        .Read("weklyScheduleInfo", weklyScheduleInfo, json::kOwnParse)
        .Read("dailyScheduleInfo", dailyScheduleInfo, json::kOwnParse);
  });
}

Json::Value TimedBroadcastPlanInfo::Make() const {
  return json::WriteValue([&](json::Writer plan) {
    // Devices rely on both spellings: "wekly", and a small "s" that only requests have.
    plan.Write("planSchemeID", planSchemeID)
        .Write("planSchemeName", planSchemeName)
        .Write("enabled", true)
        .WriteIf(!weklyScheduleInfo.startTime.empty(), "weklyScheduleInfo",
                 weklyScheduleInfo.Make())
        .WriteIf(!dailyScheduleInfo.startTime.empty(), "dailyscheduleInfo",
                 dailyScheduleInfo.Make());
  });
}

Json::Value TimedBroadcastTerminalInfo::Make() const {
  return json::WriteValue([&](json::Writer terminal) {
    terminal.Write("terminalID", terminalID).Each("audioOutID", audioOutID, json::kOmitEmpty);
  });
}

std::string TimedBroadcastTerminalInfo::MakeJson() const { return json::ToText(Make()); }

void TimedBroadcastTaskInfo::Parse(Json::Value& value) { json::ReadValue(value, *this, ReadTask); }

std::string TimedBroadcastTaskInfo::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Each("TerminalInfoList", terminalInfoList, json::kOwnMake, json::kOmitEmpty)
        .Each("broadcastPlanSchemeList", broadcastPlanSchemeList, json::kOwnMake, json::kOmitEmpty);
  });
}

std::string TimedBroadcastPlanSchemeSearchCon::MakeJson() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Each("terminalInfoList", terminalInfoList, json::kOwnMake, json::kOmitEmpty)
        .Each("planSchemeID", planSchemeID, json::kOmitEmpty);
  });
}

void TimedBroadcastFullTaskInfo::Parse(const std::string& text) {
  json::ReadDocument(text, [&](json::Reader root) {
    root.Each("searchResultList", searchResultList, ReadTask, json::kKeepFailed);
  });
}

void TimedBroadcastTaskRes::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("result", result, ReadResult, json::kIfArray);
  });
}

}  // namespace Orvane
