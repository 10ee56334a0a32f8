#include "Orvane/records/statistics/BehaviorStatistics.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

std::string SpanBody(const std::string& startTime, const std::string& endTime) {
  return json::WriteDocument(
      [&](json::Writer root) { root.Write("startTime", startTime).Write("endTime", endTime); });
}

/// Which count an event type keeps when it is listed more than once.
enum class Repeated { kKeepFirst, kKeepLast };

template <class Record>
void ReadCounts(json::Reader counts, Record& out, Repeated repeated) {
  counts.Read("totalCount", out.totalCount).VisitEach("eventCount", [&](json::Reader entry) {
    const int count = entry["count"].As<int>();
    const auto held = out.eventCount.try_emplace(entry["eventType"].As<std::string>(), count).first;
    if (repeated == Repeated::kKeepLast) held->second = count;
  });
}

void ReadPointInTime(json::Reader point, BAResultEventType& out) {
  point.Read("dataTime", out.dataTime);
  ReadCounts(point, out, Repeated::kKeepFirst);
}

void ReadTask(json::Reader task, BAResultTask& out) {
  task.With(json::kIfPresent).Read("taskID", out.taskID).Read("taskName", out.taskName);
  ReadCounts(task, out, Repeated::kKeepFirst);
}

void ReadEventType(json::Reader option, std::string& out) {
  out = option.As<std::string>();
  if (out == "attendedBaggage") out = "attendedBaggages";
}

}  // namespace

std::string BADescriptionByTime::Make() const { return SpanBody(startTime, endTime); }

std::string BADescriptionByEventType::Make() const { return SpanBody(startTime, endTime); }

std::string BADescriptionByTask::Make() const { return SpanBody(startTime, endTime); }

void BAResultByTime::Parse(const std::string& text) {
  ByTimeResult.clear();
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("ByTimeResult", ByTimeResult, ReadPointInTime);
  });
}

void BAResultByEventType::Parse(const std::string& text) {
  eventCount.clear();
  json::ReadReply(text, status, [&](json::Reader root) {
    ReadCounts(root["ByEventTypeResult"], *this, Repeated::kKeepLast);
  });
}

void BAResultByTask::Parse(const std::string& text) {
  json::ReadReply(text, status,
                  [&](json::Reader root) { root.Each("ByTaskResult", ByTaskResult, ReadTask); });
}

void BASupportEvents::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root["SearchCap"]["eventTypes"].Each("@opt", eventTypes, ReadEventType);
  });
}

}  // namespace Orvane
