#include "Orvane/records/statistics/IntersectionAnalysisCap.h"

#include "core/JsonCapabilities.h"
#include "core/JsonReader.h"

namespace Orvane {

void IntersectionAnalysisCap::Parse(const std::string& text) {
  json::ReadReply(text, status, [&](json::Reader root) {
    const json::Reader cap = root["IntersectionAnalysisCap"];
    if (!cap.IsPresent()) return;
    present = true;
    const json::Reader tag = cap["TagID"];
    isSupportID |= json::IsClaimed(tag["isSupportID"]);
    isSupportIDPoint |= tag["isSupportIDPoint"].As<std::string>() == "true";
    isSupportIDDirection |= tag["isSupportIDDirection"].As<std::string>() == "true";
    cap.Options("searchReportType", searchReportType);
  });
}

}  // namespace Orvane
