#pragma once

#include <string>
#include <vector>

#include "Orvane/core/Status.h"

namespace Orvane {

/// A request for how crowded the region of one rule was over time.
struct ORVANE_API SituationAnalysisDescription {
  std::string Make() const;

  std::string taskID;
  std::string ruleID;
  std::string reportType;
  std::string startTime;
  std::string endTime;
};

/// The people in a region at one point in time.
struct ORVANE_API SituationResult {
  int personCount = 0;
  std::string dateTime;
  int enterRegionPeopleNum = 0;
  int leaveRegionPeopleNum = 0;
};

/// How crowded a region was over time.
struct ORVANE_API SituationAnalysisRst {
  explicit SituationAnalysisRst(const std::string& text = "") { Parse(text); }
  /// Empties the list first.
  void Parse(const std::string& text);

  JsonStatus status;
  // The four extras are for the caller's own use.
  std::string extraText1;
  int extraNumber1 = 0;
  int extraNumber2 = 0;
  std::string extraText2;
  std::vector<SituationResult> situationResults;
};

}  // namespace Orvane
