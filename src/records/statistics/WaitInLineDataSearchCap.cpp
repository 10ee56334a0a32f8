#include "Orvane/records/statistics/WaitInLineDataSearchCap.h"

#include "core/JsonReader.h"

namespace Orvane {
namespace {

constexpr auto kReadReports = [](json::Reader cap, auto& out) {
  out.present |= cap.IsPresent();
  cap.Read("reportType", "@opt", out.reportType);
};

void ReadCounting(json::Reader cap, PersonQueueCountingCap& out) {
  kReadReports(cap, out);
  const json::Reader average = cap["isSupportAverageTime"];
  if (average.IsPresent()) out.isSupportAverageTime = average.As<std::string>() != "false";
}

}  // namespace

void PersonQueueCountingCap::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, ReadCounting);
}

void PersonQueueTimeCap::Parse(const Json::Value& value) {
  json::ReadValue(value, *this, kReadReports);
}

void WaitInLineDataSearchCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    root.NotePresent("PersonQueueDetectionInfoCap", present)
        .Read("PersonQueueCountingCap", personQueueCountingCap, ReadCounting)
        .Read("PersonQueueTimeCap", personQueueTimeCap, kReadReports);
  });
}

}  // namespace Orvane
