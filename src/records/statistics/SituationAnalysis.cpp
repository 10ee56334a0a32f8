#include "Orvane/records/statistics/SituationAnalysis.h"

#include "core/JsonReader.h"
#include "core/JsonWriter.h"

namespace Orvane {
namespace {

void ReadSituation(json::Reader situation, SituationResult& out) {
  situation.Read("dateTime", out.dateTime)
      .With(json::kIfTyped)
      .Read("personCount", out.personCount)
      .Read("enterRegionPeopleNum", out.enterRegionPeopleNum)
      .Read("leaveRegionPeopleNum", out.leaveRegionPeopleNum);
}

}  // namespace

std::string SituationAnalysisDescription::Make() const {
  return json::WriteDocument([&](json::Writer root) {
    root.Write("taskID", taskID)
        .Write("ruleID", ruleID)
        .Write("reportType", reportType)
        .Write("startTime", startTime)
        .Write("endTime", endTime);
  });
}

void SituationAnalysisRst::Parse(const std::string& text) {
  situationResults.clear();
  json::ReadReply(text, status, [&](json::Reader root) {
    root.Each("SituationResult", situationResults, ReadSituation);
  });
}

}  // namespace Orvane
