#include "Orvane/records/statistics/HumanTemperatureSearch.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadSpan(json::Reader span, SpanTime& out) {
  span.Read("startTime", out.startTime).Read("endTime", out.endTime);
}

void ReadCounts(json::Reader counts, struTempTargets& out) {
  counts.Read("timeSpan", out.timeSpan, ReadSpan)
      .Read("totalPersonCount", out.totalPersonCount)
      .Read("abnormalTempPersonCount", out.abnormalTempPersonCount)
      .Read("normalTempPersonCount", out.normalTempPersonCount)
      .Read("noMaskPersonCount", out.noMaskPersonCount);
}

}  // namespace

std::string HumanTemperatureDescription::CreatJsonParser(
    const HumanTemperatureDescription& request) const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("reportType", request.reportType)
        .Write("startTime", request.startTime)
        .Write("endTime", request.endTime)
        .Write("channel", request.channel);
  });
}

void HumanTemperatureSearchResult::Parse(const std::string& text) {
  json::ReadReply(text, jsonStatus, [&](json::Reader root) {
    root.Read("numOfMatches", numOfMatches).Each("matchList", matchList, ReadCounts);
  });
}

}  // namespace Orvane
